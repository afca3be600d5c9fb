#include "Runtime.h"

#include "AlreadyOpenScene.h"
#include "DataFolderLock.h"
#include "GameAssembly.h"
#include "HeapTrim.h"
#include "InputScript.h"
#include "RunReport.h"
#include "SceneDump.h"
#include "ScriptedInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/storage/SqliteStorage.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace Wobblewit::App {

namespace sdl = platform::sdl;

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
constexpr int kAlreadyOpenFrames = 60;

std::string DataFolder(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    // SDL allocates this string and the caller must free it with SDL_free, hence the copy into dir
    // first. When SDL finds no folder, the current one is used.
    char* pref = SDL_GetPrefPath("Fernhollow", "Wobblewit");
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

bool ReadScript(const std::string& path, InputScript& script, const sdl::LogFn& log) {
    std::error_code ec;
    std::ifstream file(path);
    // On some systems a folder opens like a file and fails only when read, so it is asked about
    // separately. The error code overload keeps is_directory from throwing.
    if (std::filesystem::is_directory(path, ec) || !file) {
        log("input: cannot read the input file " + path);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Catches a read that broke off midway. An empty file gets past this and yields a script
    // without steps.
    if (file.bad()) {
        log("input: cannot read the input file " + path);
        return false;
    }
    script = ParseInputScript(text.str());
    // A file that is not an input file at all (a picture, say) is said in a few lines.
    constexpr size_t kErrorsShown = 5;
    // With 8 bad lines the first 5 are logged, followed by "3 more lines cannot be read". A single
    // bad line is enough to refuse the file.
    const size_t errors = script.errors.size();
    for (size_t i = 0; i < errors && i < kErrorsShown; ++i)
        log("input: " + path + ", " + script.errors[i]);
    if (errors > kErrorsShown)
        log("input: " + path + ", " + std::to_string(errors - kErrorsShown) +
            " more lines cannot be read");
    return errors == 0;
}

/// One run's frames, driven by the desktop's clock (or at a fixed 60 a second for an
/// automated run), until the player quits or the frames asked for are done.
int RunFrames(GameAssembly& game, sdl::SdlSystem& system, ScriptedInput* script, const Options& o) {
    sdl::FramePacer pacer;
    FrameReport report(system);
    HeapTrim heap;
    for (int frame = 0;; ++frame) {
        const double dt = o.frames > 0 ? kFixedFrame : pacer.Wait();
        game.SetFrameTime(dt);
        if (script) script->SetFrameTime(static_cast<float>(dt));
        report.RunFrame(game.engine(), dt);
        heap.NextFrame();
        if (game.engine().quitRequested() || system.quitRequested()) break;
        if (o.frames > 0 && frame + 1 >= o.frames) break;
    }
    report.LogTotals(game.renderer().framesPresented());
    LogDraws(system, game.renderer().lastDraws(), game.renderer().ScreenSize());
    int code = 0;
    if (!o.screenshot.empty() && !game.renderer().SaveLastFrame(o.screenshot)) code = 1;
    std::string why;
    engine::Scene* scene = game.engine().scene();
    if (!o.dump.empty() && scene && !WriteSceneDump(*scene, o.dump, why)) {
        system.Log("dump: cannot write " + o.dump + ": " + why);
        code = 1;
    }
    return code;
}

/// What the desktop lends the game: its window, and the start-up's report once the first
/// frame is on the screen (the sound opens after it).
ProgramParts DesktopParts(sdl::SdlSystem& system, const Options& o,
                          std::chrono::steady_clock::time_point launched) {
    ProgramParts parts{system, {o.width, o.height, o.fullscreen, o.software}};
    parts.soundAfterFirstFrame = true;
    parts.fullscreenKey = true;
    parts.firstFrameShown = [&system, launched] { LogStartup(system, launched); };
    return parts;
}

/// The game on the data folder this program holds.
int Run(sdl::SdlSystem& system, const Options& o, const std::string& dataDir,
        std::chrono::steady_clock::time_point launched) {
    const sdl::LogFn log = [&system](const std::string& line) { system.Log(line); };
    InputScript script;
    if (!o.inputScript.empty() && !ReadScript(o.inputScript, script, log)) return 2;
    ProgramParts parts = DesktopParts(system, o, launched);
    // Pictures painted once are kept beside the progress, for the launches after this one.
    parts.pictures = (std::filesystem::path(dataDir) / "pictures").string();
    ScriptedInput* scripted = nullptr;
    if (!o.inputScript.empty())
        parts.inputOver = [&](sdl::SdlInput& input) {
            auto over =
                std::make_unique<ScriptedInput>(input, input.phone(), std::move(script), log);
            scripted = over.get();
            return over;
        };
    // A script that says its language plays in it, unless the command line names one.
    Options run = o;
    if (run.language.empty()) run.language = script.language;
    GameAssembly game(parts, run);
    if (!game.opened()) return 1;
    if (!game.Start(std::make_unique<platform::storage::SqliteStorage>(dataDir, log), run)) return 2;
    const int code = RunFrames(game, system, scripted, run);
    game.EndSound();
    LogPeakMemory(system);
    return code;
}

/// Another program plays on the data folder: this one says so on screen, silently, and
/// closes without keeping a picture, a log line or a save in the folder.
int RunAlreadyOpen(sdl::SdlSystem& system, const Options& o,
                   std::chrono::steady_clock::time_point launched) {
    Options shown = o;
    shown.mute = true;
    shown.inputScript.clear(); // written for the game, not for this screen
    // An automated run shows the message for a second and closes, as a player would.
    if (shown.frames > 0) shown.frames = std::min(shown.frames, kAlreadyOpenFrames);
    GameAssembly screen(DesktopParts(system, shown, launched), shown);
    if (!screen.opened()) return 1;
    if (!screen.Show(kAlreadyOpenScene, StartOf(o).seed)) return 2;
    const int code = RunFrames(screen, system, nullptr, shown);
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
    // The name comes straight from the command line, so Printable escapes control characters
    // before it reaches the terminal.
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
        code = elsewhere ? RunAlreadyOpen(system, o, launched) : Run(system, o, dataDir, launched);
    }
    sdl::StopSdl();
    return code;
}

} // namespace Wobblewit::App
