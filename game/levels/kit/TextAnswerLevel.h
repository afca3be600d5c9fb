#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/progression/Level.h"

#include <string_view>

namespace Wobblewit {

/// Base of the levels answered by typing a word into a text field and pressing accept.
class TextAnswerLevel : public Level {
  protected:
    enum class TapSound { Bubble, None };

    /// Empties the field, then judges it at every tap of `accept` (named `acceptField` for the
    /// log of a missing wire): the typed text, lower-cased and whole, is `answer` or it is not.
    void TakeAnswer(engine::InputField* field, engine::Button* accept, std::string_view acceptField,
                    std::string_view answer, TapSound sound = TapSound::Bubble);
};

} // namespace Wobblewit
