#include "Ttf.h"

#include <SDL.h>

namespace platform::sdl {

namespace {

#ifdef WOBBLEWIT_TTF_LINKED
// Linked in with the program (the web build links everything).
TtfCalls Load(std::string&) {
    TtfCalls calls;
#define WOBBLEWIT_TTF_LINK(name) calls.name = &TTF_##name;
    WOBBLEWIT_TTF_CALLS(WOBBLEWIT_TTF_LINK)
#undef WOBBLEWIT_TTF_LINK
    return calls;
}
#else
// The library's names on Linux and on Android.
constexpr const char* kLibraryNames[] = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"};

TtfCalls Load(std::string& why) {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = SDL_LoadObject(name))) break;
    if (!library) {
        why = std::string("cannot open SDL_ttf: ") + SDL_GetError();
        return {};
    }
    // Kept open for the rest of the run: the fonts it opens live as long.
    TtfCalls calls;
    bool whole = true;
#define WOBBLEWIT_TTF_FIND(name)                                                                   \
    calls.name = reinterpret_cast<decltype(&TTF_##name)>(SDL_LoadFunction(library, "TTF_" #name)); \
    whole = whole && calls.name;
    WOBBLEWIT_TTF_CALLS(WOBBLEWIT_TTF_FIND)
#undef WOBBLEWIT_TTF_FIND
    if (!whole) {
        why = std::string("SDL_ttf lacks a call the game needs: ") + SDL_GetError();
        return {};
    }
    return calls;
}
#endif

} // namespace

const TtfCalls* OpenTtf(std::string& why) {
    static std::string failure;
    static const TtfCalls calls = Load(failure);
    if (!calls.Init) {
        why = failure;
        return nullptr;
    }
    return &calls;
}

} // namespace platform::sdl
