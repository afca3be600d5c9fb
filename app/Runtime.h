#pragma once

#include "CommandLine.h"

#include <chrono>

namespace Wobblewit::App {

/// The exit code of a program that found its data folder in use by another one.
inline constexpr int kFolderInUseExit = 3;

/// Holds the data folder, assembles the game on it (GameAssembly, as the web page does) and
/// runs frames until the player quits (or the frames asked for are done). Returns the
/// program's exit code.
int RunGame(const Options& options, std::chrono::steady_clock::time_point launched);

} // namespace Wobblewit::App
