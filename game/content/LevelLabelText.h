#pragma once

// The corner label's words: the game screen writes the level's number with them, and the
// levels that draw a label of their own where the game screen's stands blank use them too,
// so that theirs reads exactly alike.

#include "game/content/Said.h"

#include <string_view>

namespace Wobblewit::LevelLabelText {

/// "level 17": the number goes where "{}" stands.
inline constexpr Said kLabel{"level {}", "level {}"};

/// The words before the number ("level "), in the language `label` was said in.
constexpr std::string_view BeforeNumber(std::string_view label) {
    return label.substr(0, label.find("{}"));
}

} // namespace Wobblewit::LevelLabelText
