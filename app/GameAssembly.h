#pragma once

#include "CommandLine.h"
#include "GameStart.h"
#include "engine/Engine.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace Wobblewit::App {

/// What a program lends the game it runs on SDL: the desktop program's and the web page's
/// differ in these alone.
struct ProgramParts {
    ProgramParts(platform::System& programSystem, const platform::sdl::WindowOptions& programWindow)
        : system(programSystem), window(programWindow) {}

    platform::System& system;
    platform::sdl::WindowOptions window;
    /// Where painted pictures are kept for the launches after this one; "": nowhere.
    std::string pictures;
    /// The sound device opens once the first frame is on the screen, which opening it would
    /// hold up; else at once, and a device that cannot open leaves the game silent.
    bool soundAfterFirstFrame = false;
    /// SDL's input says where the phone's motion comes from; false: the program does (a
    /// page reads the browser's sensor, which SDL does not see).
    bool motionFromSdl = true;
    /// F11 switches the window to the whole screen and back (a page leaves that to the
    /// browser).
    bool fullscreenKey = false;
    /// Called as the first frame reaches the screen.
    std::function<void()> firstFrameShown;
    /// The input the game reads in place of SDL's own, made over it (a page's, an input
    /// file's); unset or null: SDL's own.
    std::function<std::unique_ptr<platform::InputSource>(platform::sdl::SdlInput&)> inputOver;
};

/// How the options start the game: the scene or level asked for, and the dice. Automated
/// runs (`--frames`) repeat themselves exactly; a player gets new shuffles every launch.
GameStart StartOf(const Options& options);

/// The game on SDL, assembled in one place for every program that runs it there: the window,
/// its renderer, the sound and the input as the options and the program's parts say, then the
/// store, the adverts, the engine and the first scene. Its parts are built in this order and
/// go the other way, the engine first.
class GameAssembly {
  public:
    /// Opens the window, its renderer, the sound and the input; `opened()` says whether the
    /// window could be had (else a log line said why).
    GameAssembly(const ProgramParts& parts, const Options& options);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    bool opened() const { return renderer_ != nullptr; }
    /// Starts the game on `storage`: the adverts, the engine, and the first scene by the one
    /// rule (see StartGame). False when that scene cannot be built.
    bool Start(std::unique_ptr<platform::Storage> storage, const Options& options);
    /// Shows a scene of the program's own in place of the game: nothing saved, no adverts.
    bool Show(const std::string& scene, std::uint32_t seed);
    /// The length of the frame about to run, for the simulated phone's movement.
    void SetFrameTime(double seconds);
    /// The program is ending: the sound falls silent now, without waiting on the device.
    void EndSound();

    /// Whether a scene runs: Start or Show has built its engine.
    bool running() const { return engine_ != nullptr; }
    engine::Engine& engine() { return *engine_; }
    platform::sdl::SdlRenderer& renderer() { return *renderer_; }

  private:
    void OpenSound(const ProgramParts& parts, const Options& options);
    void OpenInput(const ProgramParts& parts);
    platform::Platform Platform(platform::Storage* storage, platform::AdNetwork* ads);

    platform::System& system_;
    platform::sdl::LogFn log_;
    platform::sdl::AssetLocator assets_;
    std::unique_ptr<platform::sdl::SdlWindow> window_;
    std::unique_ptr<platform::sdl::SdlRenderer> renderer_;
    std::unique_ptr<platform::AudioDevice> audio_;
    /// The sound device when it is SDL's, and whether it waits for the first frame.
    platform::sdl::SdlAudio* sdlAudio_ = nullptr;
    bool soundWaits_ = false;
    std::unique_ptr<platform::sdl::SdlInput> sdlInput_;
    std::unique_ptr<platform::InputSource> inputOver_;
    std::unique_ptr<platform::Storage> storage_;
    std::unique_ptr<platform::ads::SimulatedAdNetwork> ads_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace Wobblewit::App
