#pragma once

// The corner label's words as the game screen writes them, for the levels that draw a label
// of their own where the game screen's stands blank: theirs must read exactly alike.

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
