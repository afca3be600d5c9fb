// The bare SDL2 program the game is measured against: the game's window with the game's
// renderer, cleared and presented, and nothing else. It reports what the game reports, in the
// same words, so bench/run reads both alike.
//
//   bare_window [--size WxH] [--frames N] [--sprites N] [--sprite-size PX] [--menu 1]
//               [--design WxH]
//
// --frames N runs N frames as fast as they come, then exits; without it the window stays open
// at 60 frames a second (vsync where the renderer has it, a sleep for the rest) until it is
// closed or sent SIGINT / SIGTERM. --sprites N draws N textured squares of PX pixels each
// frame, spread over the window, for a frame cost beside the game's. --menu 1 redraws a
// simple menu every frame, as a plain SDL2 program would: its pictures made once at a
// portrait design size of 1080 x 1920 (a papery backdrop, a title, four buttons with their
// words) and drawn each frame through SDL's logical size, which scales them to the window;
// --design WxH makes them for another design size (the window's own: drawn unscaled).

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Options {
    int width = 540, height = 960;
    long frames = 0;
    int sprites = 0;
    int spriteSize = 96;
    bool menu = false;
    int designWidth = 1080, designHeight = 1920;
};

bool ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--size" && std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height) == 2)
            continue;
        if (name == "--frames" && (o.frames = std::atol(value.c_str())) > 0) continue;
        if (name == "--sprites" && (o.sprites = std::atoi(value.c_str())) >= 0) continue;
        if (name == "--sprite-size" && (o.spriteSize = std::atoi(value.c_str())) > 0) continue;
        if (name == "--design" &&
            std::sscanf(value.c_str(), "%dx%d", &o.designWidth, &o.designHeight) == 2 &&
            o.designWidth > 0 && o.designHeight > 0)
            continue;
        if (name == "--menu" && (value == "0" || value == "1")) {
            o.menu = value == "1";
            continue;
        }
        std::fprintf(stderr, "bare_window: cannot read %s %s\n", name.c_str(), value.c_str());
        return false;
    }
    return argc % 2 == 1;
}

bool IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// The game's choice: the CPU renderer on a headless driver, else the GPU's with vsync.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    SDL_Renderer* r = nullptr;
    if (!IsHeadless()) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// A few pictures to draw: soft round dots in different colours, as the game's art is.
std::vector<SDL_Texture*> MakeSprites(SDL_Renderer* renderer, int size) {
    std::vector<SDL_Texture*> textures;
    std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
    for (int k = 0; k < 8; ++k) {
        const Uint32 rgb = 0x203040u * static_cast<Uint32>(k + 1) & 0xffffffu;
        const float r = static_cast<float>(size) / 2;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - r,
                            dy = static_cast<float>(y) + 0.5f - r;
                const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                pixels[static_cast<size_t>(y) * size + x] =
                    static_cast<Uint32>(a * 255) << 24 | rgb;
            }
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size, size);
        SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    return textures;
}

/// A picture made in memory, pixel by pixel.
SDL_Texture* Picture(SDL_Renderer* renderer, int w, int h, Uint32 (*pixel)(int, int, int, int)) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = pixel(x, y, w, h);
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

/// Paper: a warm grey with a little grain, opaque.
Uint32 PaperPixel(int x, int y, int, int h) {
    const Uint32 grain = static_cast<Uint32>((x * 7919 + y * 104729) % 13);
    const Uint32 v = 214 + grain + static_cast<Uint32>(y * 12 / h);
    return 0xFF000000u | v << 16 | (v - 4) << 8 | (v - 12);
}

/// A rounded bar with soft edges, and a darker stripe where its word would be.
Uint32 BarPixel(int x, int y, int w, int h) {
    const float r = static_cast<float>(h) / 2;
    const float cx = std::clamp(static_cast<float>(x) + 0.5f, r, static_cast<float>(w) - r);
    const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - r;
    const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
    const bool word = std::abs(dy) < r / 3 && x > w / 4 && x < w * 3 / 4 && (x / 9) % 3 != 0;
    const Uint32 rgb = word ? 0xFFFFFFu : 0x3E9E6Bu;
    return static_cast<Uint32>(a * 255) << 24 | rgb;
}

struct Menu {
    SDL_Texture *paper = nullptr, *title = nullptr, *button = nullptr;
    float scale = 1; ///< design pixels to one of the 1080-wide layout below
};

Menu MakeMenu(SDL_Renderer* renderer, const Options& o) {
    SDL_RenderSetLogicalSize(renderer, o.designWidth, o.designHeight);
    const float k = static_cast<float>(o.designWidth) / 1080;
    const auto side = [k](int units) { return std::max(1, static_cast<int>(units * k)); };
    return {Picture(renderer, o.designWidth, o.designHeight, PaperPixel),
            Picture(renderer, side(900), side(240), BarPixel),
            Picture(renderer, side(640), side(170), BarPixel), k};
}

void DrawMenu(SDL_Renderer* renderer, const Menu& m) {
    const auto at = [&m](int x, int y, int w, int h) {
        return SDL_Rect{static_cast<int>(x * m.scale), static_cast<int>(y * m.scale),
                        std::max(1, static_cast<int>(w * m.scale)),
                        std::max(1, static_cast<int>(h * m.scale))};
    };
    SDL_SetRenderDrawColor(renderer, 240, 236, 228, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, m.paper, nullptr, nullptr);
    const SDL_Rect title = at(90, 260, 900, 240);
    SDL_RenderCopy(renderer, m.title, nullptr, &title);
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect button = at(220, 820 + i * 230, 640, 170);
        SDL_RenderCopy(renderer, m.button, nullptr, &button);
    }
    SDL_RenderPresent(renderer);
}

void DrawFrame(SDL_Renderer* renderer, const Options& o, const std::vector<SDL_Texture*>& art) {
    SDL_SetRenderDrawColor(renderer, 240, 236, 228, 255);
    SDL_RenderClear(renderer);
    const int columns = std::max(1, o.width / std::max(1, o.spriteSize / 2));
    for (int i = 0; i < o.sprites; ++i) {
        const SDL_FRect dst{static_cast<float>(i % columns * o.spriteSize / 2 % o.width),
                            static_cast<float>(i / columns * o.spriteSize / 2 % o.height),
                            static_cast<float>(o.spriteSize), static_cast<float>(o.spriteSize)};
        SDL_RenderCopyF(renderer, art[static_cast<size_t>(i) % art.size()], nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
}

void LogFirstFrame(std::chrono::steady_clock::time_point launched) {
    using namespace std::chrono;
    const double ms = duration<double, std::milli>(steady_clock::now() - launched).count();
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr,
                 "[bare] startup: first frame on screen %.1f ms after main() (wall clock %.6f)\n",
                 ms, wall);
}

void LogPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) {
            const long kb = std::stol(line.substr(6));
            std::fprintf(stderr, "[bare] memory: peak resident %ld MB (%ld kB)\n", kb / 1024, kb);
        }
}

bool QuitAsked() {
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) quit = true;
    return quit;
}

/// Sleeps out the rest of a 60th of a second, as the game's frame pacer does.
void Pace(Uint64& last) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
    if (elapsed < 1.0 / 60 - 0.001) SDL_Delay(static_cast<Uint32>((1.0 / 60 - elapsed) * 1000));
    last = SDL_GetPerformanceCounter();
}

} // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    Options o;
    if (!ReadOptions(argc, argv, o)) return 2;
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Wobblewit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                         o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? MakeRenderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<SDL_Texture*> art =
        o.sprites > 0 ? MakeSprites(renderer, o.spriteSize) : std::vector<SDL_Texture*>{};
    const Menu menu = o.menu ? MakeMenu(renderer, o) : Menu{};
    Uint64 last = SDL_GetPerformanceCounter();
    const auto began = std::chrono::steady_clock::now();
    long frame = 0;
    for (; o.frames == 0 || frame < o.frames; ++frame) {
        if (QuitAsked()) break;
        if (o.menu)
            DrawMenu(renderer, menu);
        else
            DrawFrame(renderer, o, art);
        if (frame == 0) LogFirstFrame(launched);
        if (o.frames == 0) Pace(last);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::fprintf(stderr, "[bare] frames: %ld in %.2f s (%.1f a second)\n", frame, seconds,
                 static_cast<double>(frame) / std::max(seconds, 1e-9));
    LogPeakMemory();
    for (SDL_Texture* t : art)
        SDL_DestroyTexture(t);
    for (SDL_Texture* t : {menu.paper, menu.title, menu.button})
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
