#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Wobblewit::App {

/// How a run of the game begins: what it was asked to show first, and its dice.
/// The dice of a run that repeats itself exactly (an automated run, a benchmark).
inline constexpr std::uint32_t kRepeatableSeed = 12345;

struct GameStart {
    std::string scene; ///< a scene asked for by name; "": none
    int level = 0;     ///< a level asked for (the game scene starts there); 0: none
    std::uint32_t seed = kRepeatableSeed;
    std::string language = {}; ///< "id" or "en": the run speaks it; "": the stored choice
};

/// The game on these platform pieces, at its first scene; null when that scene cannot be
/// built. The desktop program, the web page and the benchmarks start the game here. The first
/// scene is chosen by one rule for every program: the scene asked for by name, else the game
/// at the level asked for, else the menu; a name no scene has is said in the log, and the
/// menu starts.
std::unique_ptr<engine::Engine> StartGame(const platform::Platform& platform,
                                          const GameStart& start);

} // namespace Wobblewit::App
