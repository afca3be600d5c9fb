/*
 * Turns start-up time, peak memory, draw counts and frame times into lines on the platform's log.
 * The free functions report what they are handed or can read at that moment, while FrameReport
 * keeps state across a run. Its RunFrame times the engine's work and holds a scene load back until
 * the frame after it has been timed too, and LogTotals sums up at the end.
 */
#include "RunReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace Wobblewit::App {

namespace {
double MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
} // namespace

void LogStartup(platform::System& system, std::chrono::steady_clock::time_point launched) {
    using namespace std::chrono;
    const double ms = MillisecondsSince(launched);
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    char line[128];
    std::snprintf(line, sizeof line,
                  "startup: first frame on screen %.1f ms after main() (wall clock %.6f)", ms,
                  wall);
    system.Log(line);
}

void LogPeakMemory(platform::System& system) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // Where the file cannot be opened, the loop ends at once and nothing is logged.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; stol then passes over the blanks and stops at
            // the unit. 150000 kB is logged as 146 MB, as the division drops the remainder.
            long kb = std::stol(line.substr(6));
            system.Log("memory: peak resident " + std::to_string(kb / 1024) + " MB (" +
                       std::to_string(kb) + " kB)");
            return;
        }
}

void LogDraws(platform::System& system, platform::sdl::SdlRenderer::FrameDraws draws,
              base::Vec2 screen) {
    char line[128];
    std::snprintf(line, sizeof line, "draws: %d pictures over %.0f %% of the screen",
                  draws.pictures, 100 * draws.pixels / std::max(1.f, screen.x * screen.y));
    system.Log(line);
}

void FrameReport::RunFrame(engine::Engine& engine, double dt) {
    const std::uint64_t generation = engine.sceneGeneration();
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(dt);
    ++frames_;
    // The first frame is the start-up's, reported on its own; a scene's load counts.
    const double ms = MillisecondsSince(start);
    // Strictly longer, so of two equally slow frames the earlier one is named.
    if (frames_ > 1 && ms > slowestMs_) {
        slowestMs_ = ms;
        slowestFrame_ = frames_;
    }
    // Comes before the check below, so a load noted in frame 5 is logged with the time of frame 6.
    // The other way round, it would be paired with the frame that did the loading.
    if (!loadedScene_.empty()) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "scene: \"%s\" loaded in %.1f ms, its first frame took %.1f ms",
                      loadedScene_.c_str(), loadMs_, MillisecondsSince(start));
        system_.Log(line);
        loadedScene_.clear();
    }
    if (engine.sceneGeneration() != generation && engine.scene()) {
        loadedScene_ = engine.scene()->name();
        loadMs_ = engine.lastLoadMilliseconds();
    }
}

void FrameReport::LogTotals(std::uint64_t drawn) const {
    const double seconds = MillisecondsSince(began_) / 1000;
    char line[224];
    std::snprintf(line, sizeof line,
                  "frames: %llu in %.2f s (%.1f a second), %llu of them drawn; the slowest "
                  "%.1f ms (frame %llu)",
                  static_cast<unsigned long long>(frames_), seconds,
                  seconds > 0 ? static_cast<double>(frames_) / seconds : 0.0,
                  static_cast<unsigned long long>(drawn), slowestMs_,
                  static_cast<unsigned long long>(slowestFrame_));
    system_.Log(line);
}

} // namespace Wobblewit::App
