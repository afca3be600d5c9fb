/*
 * Starts and stops SDL, opens the game's window with a renderer, and paces the frame loop.
 * StartSdl has to succeed before SdlWindow::Open, because the window's size and the choice of
 * renderer depend on the video driver that is running. FramePacer::Wait then gives the loop the
 * seconds to advance by for each frame.
 */
#include "SdlWindow.h"

#include "SdlAudio.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform::sdl {

namespace {
constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

/// Portrait 9:16 as large as fits the desktop, up to 540 x 960.
void FitDesktop(int& width, int& height) {
    // Set first, so the early return below leaves a usable size when there is no desktop to
    // measure.
    width = kDefaultWidth;
    height = kDefaultHeight;
    SDL_Rect usable{};
    if (IsHeadlessVideo() || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Nine tenths leaves room for the title bar. A usable height of 768 gives 691 x 388, and 1080
    // gives 972, cut to 960 x 540. A very narrow desktop cuts the width alone.
    height = std::min(kDefaultHeight, usable.h * 9 / 10);
    width = std::min(height * 9 / 16, usable.w * 9 / 10);
}
} // namespace

bool StartSdl(const LogFn& log) {
    // Hints come before SDL_Init, which reads the screen saver one as video starts. The first
    // makes Android's back button arrive as a key event instead of leaving the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    // Copied now, because a second SDL_Init would overwrite the error.
    const std::string why = SDL_GetError();
    // Asked to draw off screen where the offscreen driver cannot start: the dummy one can.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && std::strcmp(asked, "offscreen") == 0) {
        // Override priority is needed: a hint of normal priority loses to the environment
        // variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
            log("video: the offscreen driver cannot start (" + why + "); using the dummy driver");
            return true;
        }
    }
    log("video: SDL cannot start: " + why);
    return false;
}

void StopSdl() {
    if (!SdlAudio::AnyLeftOpen()) return SDL_Quit();
    // Leaves the audio subsystem running while a device is still open, and quits the others that
    // were started.
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO);
}

bool IsHeadlessVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null before video starts, which counts as not headless.
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, const LogFn& log) {
    int width = options.width, height = options.height;
    // One missing dimension replaces both.
    if (width <= 0 || height <= 0) FitDesktop(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Owned from the start, so each failed return below also frees what was already made.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow("Wobblewit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!w->window_) {
        log(std::string("video: cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 180, 240);
    if (!w->MakeRenderer(options.software || IsHeadlessVideo(), log)) return nullptr;
    return w;
}

bool SdlWindow::MakeRenderer(bool software, const LogFn& log) {
    if (!software) {
        // Each step runs only if the one before gave no renderer: accelerated with vsync,
        // accelerated without, then software.
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log(std::string("video: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Asked of the renderer itself, since a fallback may have come without vsync.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    log(std::string("video: ") + SDL_GetCurrentVideoDriver() + " driver, " + info.name +
        " renderer" + (vsync_ ? " with vsync" : "") + ", " + std::to_string(w) + "x" +
        std::to_string(h) + " pixels");
    return true;
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws to; either may be null after a failed Open.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
    // SDL's desktop fullscreen mask includes the plain fullscreen bit, so either kind counts as
    // full.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

FramePacer::FramePacer() : last_(SDL_GetPerformanceCounter()) {}

double FramePacer::Wait() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / 60.0;
    // The first frame goes on the screen at once: there is no frame before it to wait out.
    if (first_) {
        first_ = false;
        // Restarts the clock, so loading time since the constructor is not counted in the second
        // frame.
        last_ = SDL_GetPerformanceCounter();
        return target;
    }
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency;
    // Sleeps whole milliseconds, rounded down: 10 ms into a 16.67 ms frame it asks for 6. When
    // presenting has already waited for vsync, little or nothing is left to sleep.
    if (elapsed < target - 0.001) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
    const Uint64 now = SDL_GetPerformanceCounter();
    // Measured again to include the sleep. last_ takes the real time, so what the cap below cuts
    // off is dropped, not carried over: a 2 s stall advances 0.1 s.
    elapsed = static_cast<double>(now - last_) / frequency;
    last_ = now;
    // A stall (a dragged window, a debugger) is not a reason to leap ahead.
    return std::min(elapsed, 0.1);
}

} // namespace platform::sdl
