#include "Textures.h"

#include <cstring>

namespace engine::sdl {

TexturePtr MakeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
    if (pixels.empty()) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, pixels.argb.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Pixels PixelsOf(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    Pixels out(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out.at(0, y),
                    static_cast<const char*>(argb->pixels) +
                        static_cast<ptrdiff_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace engine::sdl
