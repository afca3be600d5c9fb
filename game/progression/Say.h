#pragma once

#include "Persistence.h"
#include "game/content/Said.h"

#include <string>
#include <string_view>

namespace Wobblewit {

/// The form of the language the game speaks now, kept as long as the text is: its forms are
/// written in the game, so a level may hold it.
inline std::string_view SaidNow(const Said& said) {
    return said.In(Persistence::language.Value());
}

/// The text in the language the game speaks now. A screen reads it as it is built; the menu,
/// where the language is chosen, follows a switch at once (SpokenText).
inline std::string Say(const Said& said) {
    return std::string(SaidNow(said));
}

} // namespace Wobblewit
