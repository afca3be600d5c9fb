#pragma once

#include <SDL_ttf.h>
#include <string>

namespace platform::sdl {

// The SDL_ttf calls the game makes, one list for the table and the loader.
#define WOBBLEWIT_TTF_CALLS(X)                                                                     \
    X(Init)                                                                                        \
    X(Quit)                                                                                        \
    X(OpenFont)                                                                                    \
    X(CloseFont)                                                                                   \
    X(SetFontSize)                                                                                 \
    X(SetFontHinting)                                                                              \
    X(SetFontOutline)                                                                              \
    X(FontHeight)                                                                                  \
    X(FontAscent)                                                                                  \
    X(FontLineSkip)                                                                                \
    X(GlyphIsProvided32)                                                                           \
    X(GlyphMetrics32)                                                                              \
    X(GetFontKerningSizeGlyphs32)                                                                  \
    X(SizeUTF8)                                                                                    \
    X(RenderUTF8_Blended)                                                                          \
    X(RenderGlyph32_Blended)

/// SDL_ttf, the letter painter, as a table of its calls. Where the system has it as a shared
/// library it is opened the first time a letter must be painted: it brings FreeType,
/// HarfBuzz and theirs, a dozen libraries that a launch whose pictures are all kept on disk
/// never needs, and loading them would hold up every start.
struct TtfCalls {
#define WOBBLEWIT_TTF_MEMBER(name) decltype(&TTF_##name) name = nullptr;
    WOBBLEWIT_TTF_CALLS(WOBBLEWIT_TTF_MEMBER)
#undef WOBBLEWIT_TTF_MEMBER
};

/// The calls, opened on the first use; null (with `why` said) when the library cannot be
/// opened or lacks one of them.
const TtfCalls* OpenTtf(std::string& why);

} // namespace platform::sdl
