#pragma once

#include "GameHarness.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

/// Plays an input file (the program's `--input` format) on the harness, read and played by
/// the program's own reader and player, so a script does here what it does in the program:
/// the taps, drags, keys and phone motion arrive as the frames' input, one frame at a time.
/// `eachFrame` runs after every frame. Returns what went wrong: lines that could not be read,
/// steps whose object was not there, a script still running after `maxSeconds`.
std::vector<std::string> PlayScript(GameHarness& h, std::string_view script,
                                    const std::function<void()>& eachFrame = {},
                                    double maxSeconds = 120);

} // namespace harness
