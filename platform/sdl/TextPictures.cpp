#include "TextPictures.h"

#include <cmath>
#include <cstdio>

namespace platform::sdl {

namespace {
constexpr size_t kTextEntries = 512, kTextBytes = 32u << 20;
} // namespace

TextPictures::TextPictures(SDL_Renderer* renderer, FontKit& fonts, PictureCache& disk)
    : fonts_(fonts), painter_(fonts), shelf_(renderer, disk, kTextEntries, kTextBytes) {}

TextImage TextPictures::Get(const std::string& text, const std::string& font, int renderSize,
                            float wrapWidth, int lineAlign, base::Color color) {
    // Everything the picture is painted from but its size; a wrapped text keeps its line
    // breaks only at the same share of wrap width to letter size.
    char head[64];
    std::snprintf(head, sizeof head, "|%d|%02x%02x%02x|%.3f|", lineAlign, color.r, color.g, color.b,
                  wrapWidth > 0 ? wrapWidth / static_cast<float>(renderSize) : 0.f);
    const std::string family = "text|" + fonts_.TextIdentity(font) + "|" + fonts_.EmojiIdentity() +
                               "|" + font + head + text;
    const int wrapped = static_cast<int>(std::lround(wrapWidth));
    const PictureShelf::Found found =
        shelf_.Get(family, {renderSize, wrapWidth > 0 ? wrapped : renderSize}, [&] {
            const TextStyle style{font, renderSize, wrapWidth, lineAlign, color};
            Pixels px = painter_.Paint(text, style);
            const float w = static_cast<float>(px.width), h = static_cast<float>(px.height);
            return KeptPicture{std::move(px), {0, 0, w, h}};
        });
    if (!found.picture) return {.deferred = found.deferred}; // or nothing to paint it with
    const ShelvedPicture& p = *found.picture;
    return {p.texture.get(), static_cast<float>(p.width), static_cast<float>(p.height),
            found.size.width, found.standIn};
}

} // namespace platform::sdl
