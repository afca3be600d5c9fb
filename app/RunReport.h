#pragma once

#include "platform/Platform.h"

#include <chrono>

namespace Wobblewit::App {

/// Logs how long the first frame took to reach the screen, from the program's start, with
/// the wall-clock moment so a script that started the program can measure the whole way.
void LogStartup(engine::System& system, std::chrono::steady_clock::time_point launched);
/// Logs the most memory the program held at once (its peak resident set).
void LogPeakMemory(engine::System& system);

} // namespace Wobblewit::App
