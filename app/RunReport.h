#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlRenderer.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Wobblewit::App {

/// Logs how long the first frame took to reach the screen, from the program's start, with
/// the wall-clock moment so a script that started the program can measure the whole way.
void LogStartup(platform::System& system, std::chrono::steady_clock::time_point launched);
/// Logs the most memory the program held at once (its peak resident set).
void LogPeakMemory(platform::System& system);

/// Logs what the last frame drawn held: how many pictures, covering how much of the screen.
void LogDraws(platform::System& system, platform::sdl::SdlRenderer::FrameDraws draws,
              base::Vec2 screen);

/// Runs the frames of a run and reports on them: each scene load with the frame that follows
/// it (where the new scene's pictures are made), and at the end how many frames ran.
class FrameReport {
  public:
    explicit FrameReport(platform::System& system) : system_(system) {}
    void RunFrame(engine::Engine& engine, double dt);
    /// `drawn`: the frames the renderer really drew; the others showed what was on screen.
    /// Also names the slowest frame but the first (a scene's load in it counts).
    void LogTotals(std::uint64_t drawn) const;

  private:
    platform::System& system_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    std::uint64_t frames_ = 0;
    double slowestMs_ = 0; ///< the longest frame of the run, scene loads aside
    std::uint64_t slowestFrame_ = 0;
    std::string loadedScene_; ///< a scene loaded in the last frame, not yet reported
    double loadMs_ = 0;
};

} // namespace Wobblewit::App
