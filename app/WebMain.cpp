// The web program: the same game on SDL2 in a browser page, its frames run from the
// browser's animation callback. The page's address may carry the desktop's starting options
// (?level=N, ?seed=N, ?ads=FILL, ?scene=NAME, ?mute), which the page passes as arguments.

#include "CommandLine.h"
#include "SceneDump.h"
#include "engine/Engine.h"
#include "game/content/LaunchSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebSystem.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <string>
#include <vector>

namespace sdl = engine::sdl;
namespace web = engine::web;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
/// A frame that comes this much early still runs: screens at 60 Hz are not all exact.
constexpr double kEarlyMs = 3.0;

/// Everything of the running game, in the order it is built. It lives as long as the page:
/// the browser's animation callback runs it after main() has returned.
struct WebSession {
    web::WebSystem system;
    sdl::AssetLocator assets;
    std::unique_ptr<sdl::SdlWindow> window;
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::unique_ptr<engine::AudioDevice> audio;
    std::unique_ptr<sdl::SdlInput> sdlInput;
    std::unique_ptr<web::WebInput> input;
    std::unique_ptr<web::WebStorage> storage;
    std::unique_ptr<engine::ads::SimulatedAdNetwork> ads;
    std::unique_ptr<engine::Engine> engine;
    double lastMs = 0, dueMs = 0;
};

WebSession* session = nullptr;

/// The canvas as laid out by the page, in CSS pixels: the window takes that size, and SDL
/// follows the page's layout from then on.
sdl::WindowOptions CanvasSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    return {std::max(180, static_cast<int>(w)), std::max(240, static_cast<int>(h)), false, false};
}

std::unique_ptr<engine::AudioDevice> OpenAudio(const Wobblewit::App::Options& o,
                                               const sdl::AssetLocator& assets,
                                               const sdl::LogFn& log) {
    if (o.mute) return std::make_unique<sdl::SilentAudio>();
    auto audio = std::make_unique<sdl::SdlAudio>(assets, log);
    if (!audio->ok()) return std::make_unique<sdl::SilentAudio>();
    return audio;
}

/// Runs the game's frame when one is due: a screen faster than 60 Hz runs the game at 60 all
/// the same (some levels count frames), a slower one runs it at every callback.
void AnimationFrame() {
    WebSession& s = *session;
    const double now = emscripten_get_now();
    if (now < s.dueMs - kEarlyMs) return;
    const double dt = std::clamp((now - s.lastMs) / 1000.0, 0.0, 0.1);
    s.lastMs = now;
    s.dueMs = std::max(s.dueMs + kFrameMs, now + kFrameMs / 2);
    s.sdlInput->SetFrameTime(static_cast<float>(dt));
    s.engine->RunFrame(dt);
    // The goodbye screen is up: nothing runs until the player comes back.
    if (s.system.TakeQuit()) emscripten_pause_main_loop();
}

bool Start(const Wobblewit::App::Options& o) {
    WebSession& s = *session;
    const sdl::LogFn log = [&s](const std::string& line) { s.system.Log(line); };
    if (!sdl::StartSdl(log)) return false;
    s.window = sdl::SdlWindow::Open(CanvasSize(), log);
    if (!s.window) return false;
    s.renderer = std::make_unique<sdl::SdlRenderer>(s.window->renderer(), s.assets, log);
    s.renderer->onFirstPresent = [] { web::FirstFrameShown(); };
    // A level entered for the first time paints its pictures a few milliseconds a frame, the
    // screen holding meanwhile, so a slow phone never stalls on all of them in one frame.
    s.renderer->PaintAtMostPerFrame(std::chrono::milliseconds(6));
    s.audio = OpenAudio(o, s.assets, log);
    s.sdlInput = std::make_unique<sdl::SdlInput>(s.window->window(), log, false);
    s.input = std::make_unique<web::WebInput>(*s.sdlInput, s.system);
    s.storage = std::make_unique<web::WebStorage>(log);
    s.ads = std::make_unique<engine::ads::SimulatedAdNetwork>(o.adFill);
    s.ads->log = log;
    const std::uint32_t seed =
        o.seedGiven ? o.seed : static_cast<std::uint32_t>(std::time(nullptr));
    s.engine = std::make_unique<engine::Engine>(engine::Platform{s.renderer.get(), s.audio.get(),
                                                                 s.input.get(), s.storage.get(),
                                                                 &s.system, s.ads.get()},
                                                seed);
    Wobblewit::LaunchSettings::startLevel = o.level;
    std::string first = o.scene;
    if (first.empty()) first = o.level > 0 ? "Main" : "Menu";
    if (!engine::SceneRegistry::Find(first)) {
        log("scene: no scene named \"" + first + "\"; starting at the menu");
        first = "Menu";
    }
    s.engine->LoadSceneNow(first);
    if (!s.engine->scene()) return false;
    log("scene: started \"" + first + "\"");
    return true;
}

} // namespace

/// The page's "play again" on the goodbye screen: the game goes on where it was left.
extern "C" EMSCRIPTEN_KEEPALIVE void wobblewit_come_back() {
    if (!session) return;
    session->lastMs = session->dueMs = emscripten_get_now();
    emscripten_resume_main_loop();
}

/// Another tab of the game took it over: this one stops where it is and saves nothing more
/// (the page shows why, and offers to take the game back by starting afresh).
extern "C" EMSCRIPTEN_KEEPALIVE void wobblewit_stop() {
    if (session) session->system.Log("tabs: another tab took the game; this one stops");
    emscripten_pause_main_loop();
}

/// The scene's objects as JSON (see SceneDump.h), for the browser test and for looking in.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wobblewit_scene_dump() {
    static std::string dump;
    dump = session && session->engine && session->engine->scene()
               ? Wobblewit::App::DumpScene(*session->engine->scene())
               : "{}";
    return dump.c_str();
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Wobblewit::App::ParsedCommandLine parsed = Wobblewit::App::ParseCommandLine(args);
    session = new WebSession();
    if (!parsed.error.empty()) session->system.Log("start: " + parsed.error + "; ignoring it");
    const Wobblewit::App::Options options =
        parsed.error.empty() ? parsed.options : Wobblewit::App::Options{};
    if (!Start(options)) {
        session->system.Log("start: the game cannot run in this browser");
        engine::web::ShowFailure();
        return 1;
    }
    session->lastMs = session->dueMs = emscripten_get_now();
    emscripten_set_main_loop(AnimationFrame, 0, 1);
    return 0;
}
