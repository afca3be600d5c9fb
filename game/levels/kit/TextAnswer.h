#pragma once

// The shared screen and rule of the levels answered by typing into a text field: the question
// at the top, a band for pictures, the answer field and the accept button "Jawab" ("Answer")
// high enough to stay clear of a phone's keyboard. The answer is the field's text in lower case,
// compared whole: nothing is trimmed, so spaces count.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>
#include <string_view>

namespace Wobblewit::TextAnswer {

/// Longest typed answer in bytes: a long paste is cut here, so the box stays readable.
constexpr int kCharacterLimit = 40;

struct Screen {
    engine::GameObject* pictures = nullptr; ///< "Gambar", between the question and the field
    engine::InputField* field = nullptr;    ///< "Jawaban"
    engine::Button* accept = nullptr;       ///< "AcceptButton"
};

/// Builds the field, its accept button and the picture band under the play area's question.
/// `placeholder` tells the player what to type while the field is empty.
Screen Build(engine::GameObject& area, std::string placeholder);

/// The field's text, lower-cased, is exactly `answer`. A missing field matches nothing.
bool Matches(const engine::InputField* field, std::string_view answer);

/// Empties the field, as every visit of the level starts.
void Clear(engine::InputField* field);

} // namespace Wobblewit::TextAnswer
