#pragma once

#include "Persistence.h"
#include "game/content/Said.h"

#include <string>

namespace Wobblewit {

/// The text in the language the game speaks now. A screen reads it as it is built; the menu,
/// where the language is chosen, follows a switch at once (SpokenText).
inline std::string Say(const Said& said) {
    return std::string(said.In(Persistence::language.Value()));
}

} // namespace Wobblewit
