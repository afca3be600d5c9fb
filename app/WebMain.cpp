// The web program: the same game on SDL2 in a browser page, its frames run from the
// browser's animation callback. The page's address may carry the desktop's starting options
// (?level=N, ?seed=N, ?ads=FILL, ?scene=NAME, ?mute), which the page passes as arguments.

#include "CommandLine.h"
#include "GameAssembly.h"
#include "SceneDump.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebSystem.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdl = platform::sdl;
namespace web = platform::web;
using Wobblewit::App::GameAssembly;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
/// A frame that comes this much early still runs: screens at 60 Hz are not all exact.
constexpr double kEarlyMs = 3.0;

/// The running game and the page's clock for it. It lives as long as the page: the browser's
/// animation callback runs it after main() has returned.
struct WebSession {
    web::WebSystem system;
    std::optional<GameAssembly> game;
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

/// What the page lends the game: the canvas, the page's own input over SDL's (the device's
/// motion, the back gesture, the phone's keyboard), and word to the page once the first frame
/// is up.
Wobblewit::App::ProgramParts PageParts(web::WebSystem& system) {
    Wobblewit::App::ProgramParts parts{system, CanvasSize()};
    parts.motionFromSdl = false;
    parts.firstFrameShown = [] { web::FirstFrameShown(); };
    parts.inputOver = [&system](sdl::SdlInput& sdlInput) {
        return std::make_unique<web::WebInput>(sdlInput, system);
    };
    return parts;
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
    s.game->SetFrameTime(dt);
    s.game->engine().RunFrame(dt);
    // The goodbye screen is up: nothing runs until the player comes back.
    if (s.system.TakeQuit()) emscripten_pause_main_loop();
}

bool Start(const Wobblewit::App::Options& o) {
    WebSession& s = *session;
    const sdl::LogFn log = [&s](const std::string& line) { s.system.Log(line); };
    if (!sdl::StartSdl(log)) return false;
    GameAssembly& game = s.game.emplace(PageParts(s.system), o);
    return game.opened() && game.Start(std::make_unique<web::WebStorage>(log), o);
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
    engine::Scene* scene = session && session->game && session->game->running()
                               ? session->game->engine().scene()
                               : nullptr;
    dump = scene ? Wobblewit::App::DumpScene(*scene) : "{}";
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
        platform::web::ShowFailure();
        return 1;
    }
    session->lastMs = session->dueMs = emscripten_get_now();
    emscripten_set_main_loop(AnimationFrame, 0, 1);
    return 0;
}
