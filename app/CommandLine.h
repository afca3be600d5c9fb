#pragma once

#include "platform/ads/AdFill.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Wobblewit::App {

/// What the command line asks of a run of the desktop program.
struct Options {
    int width = 0, height = 0; ///< window size in points; 0: fit the desktop
    bool fullscreen = false;
    bool software = false;
    bool mute = false;
    std::string dataDir; ///< "": the player's data folder
    int level = 0;       ///< 0: the game starts as it always does
    std::string scene;   ///< "": Menu, else Main, else the kit sample
    std::uint32_t seed = 0;
    bool seedGiven = false;
    int frames = 0; ///< 0: run until the player quits
    std::string screenshot, inputScript, dump;
    std::string language; ///< "id" or "en": this run speaks it; "": the player's choice
    platform::ads::AdFill adFill; ///< how the simulated ad network answers
    bool help = false;
};

/// The options, or the reason they could not be read.
struct ParsedCommandLine {
    Options options;
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

} // namespace Wobblewit::App
