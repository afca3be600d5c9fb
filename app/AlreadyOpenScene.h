#pragma once

namespace Wobblewit::App {

/// The scene a second program on a data folder shows in place of the game.
inline constexpr const char* kAlreadyOpenScene = "SudahDibuka";

} // namespace Wobblewit::App
