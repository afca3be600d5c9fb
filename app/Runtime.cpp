#include "Runtime.h"

#include "AlreadyOpenScene.h"
#include "DataFolderLock.h"
#include "HeapTrim.h"
#include "InputScript.h"
#include "RunReport.h"
#include "SceneDump.h"
#include "ScriptedInput.h"
#include "engine/Engine.h"
#include "game/content/LaunchSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/storage/SqliteStorage.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace Wobblewit::App {

namespace sdl = engine::sdl;

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
constexpr int kAlreadyOpenFrames = 60;

std::string DataFolder(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    char* pref = SDL_GetPrefPath("Fernhollow", "Wobblewit");
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

/// Which scene starts: the one asked for, the game scene for a level, else the menu.
std::string FirstScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    if (o.level > 0 && engine::SceneRegistry::Find("Main")) return "Main";
    for (const char* name : {"Menu", "Main", "KitSample"})
        if (engine::SceneRegistry::Find(name)) return name;
    return "KitSample";
}

std::uint32_t SeedFor(const Options& o) {
    if (o.seedGiven) return o.seed;
    // Automated runs repeat themselves exactly; a player gets new shuffles every launch.
    return o.frames > 0 ? 12345u : static_cast<std::uint32_t>(std::time(nullptr));
}

/// The sound device opens after the first frame (`openLater`), which it would hold up.
std::unique_ptr<engine::AudioDevice> OpenAudio(const Options& o, const sdl::AssetLocator& assets,
                                               const sdl::LogFn& log, sdl::SdlAudio*& openLater) {
    if (o.mute) return std::make_unique<sdl::SilentAudio>();
    auto audio = std::make_unique<sdl::SdlAudio>(assets, log, true);
    openLater = audio.get();
    return audio;
}

bool ReadScript(const std::string& path, InputScript& script, const sdl::LogFn& log) {
    std::error_code ec;
    std::ifstream file(path);
    if (std::filesystem::is_directory(path, ec) || !file) {
        log("input: cannot read the input file " + path);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        log("input: cannot read the input file " + path);
        return false;
    }
    script = ParseInputScript(text.str());
    // A file that is not an input file at all (a picture, say) is said in a few lines.
    constexpr size_t kErrorsShown = 5;
    const size_t errors = script.errors.size();
    for (size_t i = 0; i < errors && i < kErrorsShown; ++i)
        log("input: " + path + ", " + script.errors[i]);
    if (errors > kErrorsShown)
        log("input: " + path + ", " + std::to_string(errors - kErrorsShown) +
            " more lines cannot be read");
    return errors == 0;
}

/// Everything of one run, in the order it is built; the engine goes first when it ends.
struct Session {
    sdl::SdlSystem& system;
    sdl::AssetLocator assets;
    std::unique_ptr<sdl::SdlWindow> window;
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::unique_ptr<engine::AudioDevice> audio;
    /// The sound device when it is SDL's: opened after the first frame, left to the end.
    sdl::SdlAudio* sdlAudio = nullptr;
    std::unique_ptr<sdl::SdlInput> input;
    std::unique_ptr<ScriptedInput> script;
    std::unique_ptr<engine::storage::SqliteStorage> storage;
    std::unique_ptr<engine::ads::SimulatedAdNetwork> ads;
    std::unique_ptr<engine::Engine> engine;

    /// The player's input, played over by the input file when there is one.
    engine::InputSource* played() {
        return script ? static_cast<engine::InputSource*>(script.get()) : input.get();
    }
};

int RunFrames(Session& s, const Options& o) {
    sdl::FramePacer pacer;
    FrameReport report(s.system);
    HeapTrim heap;
    for (int frame = 0;; ++frame) {
        const double dt = o.frames > 0 ? kFixedFrame : pacer.Wait();
        s.input->SetFrameTime(static_cast<float>(dt));
        if (s.script) s.script->SetFrameTime(static_cast<float>(dt));
        report.RunFrame(*s.engine, dt);
        heap.NextFrame();
        if (s.engine->quitRequested() || s.system.quitRequested()) break;
        if (o.frames > 0 && frame + 1 >= o.frames) break;
    }
    report.LogTotals(s.renderer->framesPresented());
    LogDraws(s.system, s.renderer->lastDraws(), s.renderer->ScreenSize());
    int code = 0;
    if (!o.screenshot.empty() && !s.renderer->SaveLastFrame(o.screenshot)) code = 1;
    std::string why;
    if (!o.dump.empty() && s.engine->scene() && !WriteSceneDump(*s.engine->scene(), o.dump, why)) {
        s.system.Log("dump: cannot write " + o.dump + ": " + why);
        code = 1;
    }
    return code;
}

/// The player's input, played over by the input file when there is one; null when the
/// file cannot be read.
engine::InputSource* OpenInput(Session& s, const Options& o, const sdl::LogFn& log) {
    s.input = std::make_unique<sdl::SdlInput>(s.window->window(), log);
    s.input->onToggleFullscreen = [&s] { s.window->ToggleFullscreen(); };
    s.input->onTexturesLost = [&s] { s.renderer->ResetTextures(); };
    s.input->onUncovered = [&s] { s.renderer->RedrawNext(); };
    if (o.inputScript.empty()) return s.input.get();
    InputScript script;
    if (!ReadScript(o.inputScript, script, log)) return nullptr;
    s.script = std::make_unique<ScriptedInput>(*s.input, s.input->phone(), std::move(script), log);
    return s.script.get();
}

/// The window, its renderer, the sound and the input: what every run shows itself with.
/// `pictures` is where painted pictures are kept ("": none are). The program's exit code
/// when one of them cannot be had, else 0.
int OpenScreen(Session& s, const Options& o, std::chrono::steady_clock::time_point launched,
               const std::string& pictures) {
    const sdl::LogFn log = [&s](const std::string& line) { s.system.Log(line); };
    s.window = sdl::SdlWindow::Open({o.width, o.height, o.fullscreen, o.software}, log);
    if (!s.window) return 1;
    s.renderer = std::make_unique<sdl::SdlRenderer>(s.window->renderer(), s.assets, log, pictures);
    // Every frame is kept, so the screenshot is the last one whenever the run ends.
    s.renderer->KeepFrames(!o.screenshot.empty());
    // New pictures (a level entered for the first time) are painted a few milliseconds a
    // frame, the screen holding meanwhile; a run that saves what it shows paints at once.
    if (o.screenshot.empty() && o.dump.empty())
        s.renderer->PaintAtMostPerFrame(std::chrono::milliseconds(6));
    s.audio = OpenAudio(o, s.assets, log, s.sdlAudio);
    s.renderer->onFirstPresent = [&s, launched] {
        LogStartup(s.system, launched);
        if (s.sdlAudio) s.sdlAudio->Open();
    };
    return OpenInput(s, o, log) ? 0 : 2;
}

/// The game on the data folder this program holds.
int Run(Session& s, const Options& o, const std::string& dataDir,
        std::chrono::steady_clock::time_point launched) {
    const sdl::LogFn log = [&s](const std::string& line) { s.system.Log(line); };
    // Pictures painted once are kept beside the progress, for the launches after this one.
    const std::string pictures = (std::filesystem::path(dataDir) / "pictures").string();
    if (const int code = OpenScreen(s, o, launched, pictures); code != 0) return code;
    s.storage = std::make_unique<engine::storage::SqliteStorage>(dataDir, log);
    s.ads = std::make_unique<engine::ads::SimulatedAdNetwork>(o.adFill);
    s.ads->log = log;
    s.engine = std::make_unique<engine::Engine>(engine::Platform{s.renderer.get(), s.audio.get(),
                                                                 s.played(), s.storage.get(),
                                                                 &s.system, s.ads.get()},
                                                SeedFor(o));
    LaunchSettings::startLevel = o.level;
    const std::string first = FirstScene(o);
    s.engine->LoadSceneNow(first);
    if (!s.engine->scene()) return 2;
    s.system.Log("scene: started \"" + first + "\"");
    const int code = RunFrames(s, o);
    if (s.sdlAudio) s.sdlAudio->EndWithTheProgram();
    LogPeakMemory(s.system);
    return code;
}

/// Another program plays on the data folder: this one says so on screen, silently, and
/// closes without keeping a picture, a log line or a save in the folder.
int RunAlreadyOpen(Session& s, const Options& o, std::chrono::steady_clock::time_point launched) {
    Options shown = o;
    shown.mute = true;
    shown.inputScript.clear(); // written for the game, not for this screen
    // An automated run shows the message for a second and closes, as a player would.
    if (shown.frames > 0) shown.frames = std::min(shown.frames, kAlreadyOpenFrames);
    if (const int code = OpenScreen(s, shown, launched, ""); code != 0) return code;
    s.engine = std::make_unique<engine::Engine>(
        engine::Platform{s.renderer.get(), s.audio.get(), s.played(), nullptr, &s.system, nullptr},
        SeedFor(o));
    s.engine->LoadSceneNow(kAlreadyOpenScene);
    if (!s.engine->scene()) return 2;
    const int code = RunFrames(s, shown);
    return code != 0 ? code : kFolderInUseExit;
}

/// Where the progress goes, and whether this program has the folder to itself.
void LogDataFolder(sdl::SdlSystem& system, const std::string& dataDir, const DataFolderLock& lock) {
    using State = DataFolderLock::State;
    if (lock.state() == State::HeldElsewhere)
        return system.Log("data: another Wobblewit is already playing on " + dataDir +
                          "; this one says so and closes without touching it");
    system.Log("data: progress and log in " + dataDir +
               (lock.state() == State::Held ? ", held by this program until it ends" : ""));
    if (lock.state() == State::Unheld)
        system.Log("data: cannot hold " + dataDir + " for this program alone (" + lock.why() +
                   "); another Wobblewit started on it could save over this one's progress");
}

/// A scene asked for by name must exist; the message lists the ones that do.
bool KnownScene(const Options& o, const sdl::LogFn& log) {
    if (o.scene.empty() || engine::SceneRegistry::Find(o.scene)) return true;
    std::string names;
    for (const std::string& name : engine::SceneRegistry::Names())
        names += (names.empty() ? "" : ", ") + name;
    log("scene: no scene named \"" + Printable(o.scene) + "\"; the scenes are " + names);
    return false;
}

} // namespace

int RunGame(const Options& o, std::chrono::steady_clock::time_point launched) {
    const sdl::LogFn stderrLog = [](const std::string& line) {
        std::fprintf(stderr, "[wobblewit] %s\n", line.c_str());
    };
    if (!KnownScene(o, stderrLog)) return 2;
    if (!sdl::StartSdl(stderrLog)) return 1;
    const std::string dataDir = DataFolder(o);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    int code = 0;
    {
        // Taken before anything else touches the folder, and let go of after everything has.
        const DataFolderLock lock(dataDir);
        const bool elsewhere = lock.state() == DataFolderLock::State::HeldElsewhere;
        const std::string logFile = (std::filesystem::path(dataDir) / "wobblewit.log").string();
        sdl::SdlSystem system(ec || elsewhere ? "" : logFile,
                              o.frames == 0 && o.inputScript.empty());
        if (ec) system.Log("data: cannot make the folder " + dataDir + ": " + ec.message());
        LogDataFolder(system, dataDir, lock);
        Session session{system, {}, {}, {}, {}, nullptr, {}, {}, {}, {}, {}};
        system.Log(session.assets.Describe());
        code = elsewhere ? RunAlreadyOpen(session, o, launched)
                         : Run(session, o, dataDir, launched);
        session.engine.reset();
    }
    sdl::StopSdl();
    return code;
}

} // namespace Wobblewit::App
