#include "FontKit.h"

#include "TextLayout.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr const char* kEmojiFile = "NotoColorEmoji.ttf";

bool AsksForEmoji(std::u32string_view cluster) {
    return std::any_of(cluster.begin(), cluster.end(), [](char32_t c) {
        return c == 0xFE0F || c == 0x20E3 || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
               (c >= 0x1F1E6 && c <= 0x1F1FF);
    });
}
} // namespace

FontKit::FontKit(const AssetLocator& assets, LogFn log, bool emojiPictures)
    : assets_(assets), log_(std::move(log)) {
    // Comic Neue's bold cut reads best on the game's coloured buttons and paper; "bold" is it
    // drawn heavier still; the wobble faces are its letters nudged and turned a little,
    // differently in each, so the cycle wobbles instead of jumping.
    const char* face = "ComicNeue-Bold.otf";
    recipes_ = {{"main", {face, 0, false}},
                {"bold", {face, 0, true}},
                {"wobble1", {face, 1, false}},
                {"wobble2", {face, 2, false}},
                {"wobble3", {face, 3, false}}};
    ok_ = TTF_Init() == 0;
    if (!ok_) {
        log_.Log(std::string("fonts: SDL_ttf could not start: ") + TTF_GetError());
        return;
    }
    if (const std::string index = assets_.Find(std::string("emoji/") + EmojiPictures::kIndexName);
        emojiPictures && !index.empty()) {
        pictures_ = EmojiPictures(index.substr(0, index.rfind('/')), log_.fn());
        if (!pictures_.empty()) {
            emojiStrike_ = pictures_.strike();
            return;
        }
    }
    // A bitmap font has fixed sizes; SDL_ttf takes the size as the index of the one to use.
    const std::string emojiPath = assets_.Font(kEmojiFile);
    emoji_ = emojiPath.empty() ? nullptr : TTF_OpenFont(emojiPath.c_str(), 0);
    if (!emoji_)
        log_.Log(std::string("fonts: no colour emoji font (") + kEmojiFile +
                 "); emoji show as boxes");
    if (emoji_) emojiStrike_ = std::max(1, TTF_FontHeight(emoji_));
}

FontKit::~FontKit() {
    for (auto& [file, font] : open_)
        TTF_CloseFont(font);
    if (emoji_) TTF_CloseFont(emoji_);
    if (ok_) TTF_Quit();
}

TTF_Font* FontKit::Open(const std::string& file) {
    if (auto it = open_.find(file); it != open_.end()) return it->second;
    const std::string path = assets_.Font(file);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), 32);
    if (!font) {
        log_(file, "fonts: cannot open " + file +
                       (path.empty() ? " (not found)" : ": " + std::string(TTF_GetError())));
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sizes_[font] = 32;
    return open_[file] = font;
}

Face FontKit::TextFace(const std::string& key, int pixelSize) {
    if (!ok_) return {};
    auto recipe = recipes_.find(key);
    if (recipe == recipes_.end()) {
        log_("font:" + key, "fonts: no font named \"" + key + "\"; using \"main\"");
        recipe = recipes_.find("main");
    }
    TTF_Font* font = Open(recipe->second.file);
    if (!font) return {};
    if (sizes_[font] != pixelSize && TTF_SetFontSize(font, pixelSize) == 0)
        sizes_[font] = pixelSize;
    // Small letters are bold enough in the bold cut alone; an extra pixel would fill them in.
    const int heavy = recipe->second.heavy ? static_cast<int>(std::floor(pixelSize * 0.028)) : 0;
    return {font, recipe->second.jitter, heavy};
}

bool FontKit::IsEmoji(std::u32string_view cluster, TTF_Font* face) const {
    if (cluster.empty()) return false;
    if (std::find(cluster.begin(), cluster.end(), char32_t{0xFE0E}) != cluster.end()) return false;
    const bool faceHasIt = face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(cluster[0]));
    return (AsksForEmoji(cluster) || !faceHasIt) && HasEmoji(cluster);
}

bool FontKit::HasEmoji(std::u32string_view cluster) const {
    if (cluster.empty()) return false;
    if (!pictures_.empty()) return pictures_.Has(cluster);
    return emoji_ && TTF_GlyphIsProvided32(emoji_, static_cast<Uint32>(cluster[0]));
}

Pixels FontKit::PaintEmoji(const std::string& run) {
    if (pictures_.empty()) {
        if (!emoji_) return {};
        SDL_Surface* s = TTF_RenderUTF8_Blended(emoji_, run.c_str(), SDL_Color{255, 255, 255, 255});
        Pixels px = PixelsOf(s);
        if (s) SDL_FreeSurface(s);
        return px;
    }
    Pixels out(EmojiWidth(run), emojiStrike_);
    int x = 0;
    for (const std::u32string& cluster : SplitIntoClusters(DecodeUtf8(run))) {
        const Pixels& px = pictures_.Picture(cluster);
        CompositeOver(out, px, x, (emojiStrike_ - px.height) / 2);
        x += px.width;
    }
    return out;
}

int FontKit::EmojiWidth(const std::string& run) {
    int w = 0, h = 0;
    if (pictures_.empty()) {
        if (emoji_) TTF_SizeUTF8(emoji_, run.c_str(), &w, &h);
        return w;
    }
    for (const std::u32string& cluster : SplitIntoClusters(DecodeUtf8(run)))
        w += pictures_.Picture(cluster).width;
    return w;
}

} // namespace engine::sdl
