/*
 * Makes textures in two ways and copies surfaces into pixels. MakeTexture uploads a finished
 * picture in one go, while OpenNewTexture leaves a texture locked for the caller to fill and
 * Finished has to unlock it before it is drawn. Both ways end in SetUpToDraw, which sets blending
 * and filtering and gives the texture its serial.
 */
#include "Textures.h"

#include <cstring>

namespace platform::sdl {

namespace {

void SetUpToDraw(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A number of its own: the memory of a texture let go may hold the next one made.
    static std::uintptr_t made = 0;
    // Counting up before the first use makes the first serial 1, so 0 is left for SerialOf to give
    // for a null texture.
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++made));
}

} // namespace

TexturePtr MakeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
    if (pixels.empty()) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.argb.data(), pixels.width * 4);
    SetUpToDraw(texture.get());
    return texture;
}

std::uintptr_t SerialOf(SDL_Texture* texture) {
    return texture ? reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)) : 0;
}

bool RendersOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

OpenTexture OpenNewTexture(SDL_Renderer* renderer, int width, int height) {
    // A streaming texture: on the CPU renderer its lock hands out the texture's own memory.
    OpenTexture open{TexturePtr(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, width, height))};
    void* pixels = nullptr;
    int pitch = 0;
    if (!open.texture || SDL_LockTexture(open.texture.get(), nullptr, &pixels, &pitch) != 0)
        return {};
    // The caller steps from row to row by `width` pixels, so padded rows are refused: at width 100
    // a pitch of 400 bytes passes and 416 does not.
    if (pitch != width * 4) {
        SDL_UnlockTexture(open.texture.get());
        return {};
    }
    open.pixels = static_cast<std::uint32_t*>(pixels);
    return open;
}

TexturePtr Finished(OpenTexture open) {
    if (!open.texture) return nullptr;
    SDL_UnlockTexture(open.texture.get());
    SetUpToDraw(open.texture.get());
    // A member is not moved out by a plain return, and a TexturePtr cannot be copied.
    return std::move(open.texture);
}

Pixels PixelsOf(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    Pixels out(argb->w, argb->h);
    SDL_LockSurface(argb);
    // Copied row by row, since the surface's pitch may be wider than its `w * 4` bytes of pixels.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.at(0, y),
                    static_cast<const char*>(argb->pixels) +
                        static_cast<ptrdiff_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace platform::sdl
