#include "FontKit.h"

#include "TextLayout.h"
#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace platform::sdl {

namespace {
constexpr const char* kEmojiFile = "NotoColorEmoji.ttf";
constexpr float kBoldWeight = 0.028f, kWobbleWeight = 0.028f;
/// Strokes are thickened by whole pixels: at least this many at the painted size, so the
/// weight is true to within a third of a pixel; and no more than four times larger painted.
constexpr float kStrokePixels = 2.5f;
constexpr int kMostOversampling = 4, kLargestPainted = 512;

bool AsksForEmoji(std::u32string_view cluster) {
    return std::any_of(cluster.begin(), cluster.end(), [](char32_t c) {
        return c == 0xFE0F || c == 0x20E3 || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
               (c >= 0x1F1E6 && c <= 0x1F1FF);
    });
}
} // namespace

FontKit::FontKit(const AssetLocator& assets, LogFn log, bool emojiPictures)
    : assets_(assets), log_(std::move(log)), emojiPictures_(emojiPictures) {
    // Comic Neue's bold cut reads best on the game's coloured buttons and paper; "bold" is it
    // drawn heavier still; the wobble faces, the questions' and titles' hand, are it as heavy
    // with its letters nudged and turned, differently in each, so the cycle wobbles instead of
    // jumping.
    const char* face = "ComicNeue-Bold.otf";
    recipes_ = {{"main", {face, 0, 0}},
                {"bold", {face, 0, kBoldWeight}},
                {"wobble1", {face, 1, kWobbleWeight}},
                {"wobble2", {face, 2, kWobbleWeight}},
                {"wobble3", {face, 3, kWobbleWeight}}};
}

FontKit::~FontKit() {
    for (auto& [file, font] : open_)
        ttf_->CloseFont(font);
    if (emoji_) ttf_->CloseFont(emoji_);
    if (ok_) ttf_->Quit();
}

bool FontKit::ok() {
    if (started_) return ok_;
    started_ = true;
    std::string why;
    ttf_ = OpenTtf(why);
    if (!ttf_) {
        log_.Log("fonts: " + why + "; no letters can be painted");
        return false;
    }
    ok_ = ttf_->Init() == 0;
    if (!ok_) log_.Log(std::string("fonts: SDL_ttf could not start: ") + SDL_GetError());
    return ok_;
}

std::string FontKit::PicturesIndex() const {
    return emojiPictures_ ? assets_.Find(std::string("emoji/") + EmojiPictures::kIndexName) : "";
}

// The emoji pictures where the assets have them, else the colour emoji font.
void FontKit::OpenEmoji() {
    if (emojiOpened_) return;
    emojiOpened_ = true;
    if (const std::string index = PicturesIndex(); !index.empty()) {
        pictures_ = EmojiPictures(index.substr(0, index.rfind('/')), log_.fn());
        if (!pictures_.empty()) {
            emojiStrike_ = pictures_.strike();
            return;
        }
    }
    if (!ok()) return;
    // A bitmap font has fixed sizes; SDL_ttf takes the size as the index of the one to use.
    const std::string emojiPath = assets_.Font(kEmojiFile);
    emoji_ = emojiPath.empty() ? nullptr : ttf_->OpenFont(emojiPath.c_str(), 0);
    if (!emoji_)
        log_.Log(std::string("fonts: no colour emoji font (") + kEmojiFile +
                 "); emoji show as boxes");
    if (emoji_) emojiStrike_ = std::max(1, ttf_->FontHeight(emoji_));
}

TTF_Font* FontKit::Emoji() {
    OpenEmoji();
    return emoji_;
}

int FontKit::EmojiStrike() {
    OpenEmoji();
    return emojiStrike_;
}

std::string FontKit::FileIdentity(const std::string& path, const std::string& name) const {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return name + ":missing";
    return path + ":" + std::to_string(st.st_size) + ":" + std::to_string(st.st_mtime);
}

const std::string& FontKit::TextIdentity(const std::string& key) {
    const std::string& file = RecipeOf(key).file;
    auto it = identities_.find(file);
    if (it == identities_.end())
        it = identities_.emplace(file, FileIdentity(assets_.Font(file), file)).first;
    return it->second;
}

const std::string& FontKit::EmojiIdentity() {
    auto it = identities_.find(kEmojiFile);
    if (it == identities_.end()) {
        const std::string index = PicturesIndex();
        it = identities_
                 .emplace(kEmojiFile, index.empty()
                                          ? FileIdentity(assets_.Font(kEmojiFile), kEmojiFile)
                                          : FileIdentity(index, "emoji pictures"))
                 .first;
    }
    return it->second;
}

TTF_Font* FontKit::Open(const std::string& file) {
    if (auto it = open_.find(file); it != open_.end()) return it->second;
    const std::string path = assets_.Font(file);
    TTF_Font* font = path.empty() ? nullptr : ttf_->OpenFont(path.c_str(), 32);
    if (!font) {
        log_(file, "fonts: cannot open " + file +
                       (path.empty() ? " (not found)" : ": " + std::string(SDL_GetError())));
        return nullptr;
    }
    ttf_->SetFontHinting(font, TTF_HINTING_LIGHT);
    sizes_[font] = 32;
    return open_[file] = font;
}

const FontKit::Recipe& FontKit::RecipeOf(const std::string& key) const {
    auto recipe = recipes_.find(key);
    return recipe != recipes_.end() ? recipe->second : recipes_.at("main");
}

Face FontKit::TextFace(const std::string& key, int pixelSize) {
    if (!ok()) return {};
    if (!recipes_.count(key))
        log_("font:" + key, "fonts: no font named \"" + key + "\"; using \"main\"");
    const Recipe& recipe = RecipeOf(key);
    TTF_Font* font = Open(recipe.file);
    if (!font) return {};
    if (sizes_[font] != pixelSize && ttf_->SetFontSize(font, pixelSize) == 0)
        sizes_[font] = pixelSize;
    const int heavy = static_cast<int>(std::lround(recipe.weight * static_cast<float>(pixelSize)));
    return {font, ttf_, recipe.jitter, heavy, sizes_[font]};
}

int FontKit::Oversampling(const std::string& key, int pixelSize) const {
    const float stroke = RecipeOf(key).weight * static_cast<float>(std::max(1, pixelSize));
    if (stroke <= 0 || stroke >= kStrokePixels) return 1;
    const int wanted = static_cast<int>(std::ceil(kStrokePixels / stroke));
    return std::clamp(std::min(wanted, kLargestPainted / std::max(1, pixelSize)), 1,
                      kMostOversampling);
}

bool FontKit::IsEmoji(std::u32string_view cluster, TTF_Font* face) {
    if (cluster.empty()) return false;
    if (std::find(cluster.begin(), cluster.end(), char32_t{0xFE0E}) != cluster.end()) return false;
    const bool faceHasIt = face && ttf_->GlyphIsProvided32(face, static_cast<Uint32>(cluster[0]));
    return (AsksForEmoji(cluster) || !faceHasIt) && HasEmoji(cluster);
}

bool FontKit::HasEmoji(std::u32string_view cluster) {
    if (cluster.empty()) return false;
    OpenEmoji();
    if (!pictures_.empty()) return pictures_.Has(cluster);
    return emoji_ && ttf_->GlyphIsProvided32(emoji_, static_cast<Uint32>(cluster[0]));
}

Pixels FontKit::PaintEmoji(const std::string& run) {
    OpenEmoji();
    if (pictures_.empty()) {
        if (!emoji_) return {};
        SDL_Surface* s =
            ttf_->RenderUTF8_Blended(emoji_, run.c_str(), SDL_Color{255, 255, 255, 255});
        Pixels px = PixelsOf(s);
        if (s) SDL_FreeSurface(s);
        // SDL_ttf keeps each glyph it renders, and a colour emoji's is a picture of 70 KB:
        // choosing the font's own strike again empties that cache, as the emoji is ours now.
        ttf_->SetFontSize(emoji_, 0);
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
    OpenEmoji();
    int w = 0, h = 0;
    if (pictures_.empty()) {
        if (emoji_) ttf_->SizeUTF8(emoji_, run.c_str(), &w, &h);
        return w;
    }
    for (const std::u32string& cluster : SplitIntoClusters(DecodeUtf8(run)))
        w += pictures_.Picture(cluster).width;
    return w;
}

} // namespace platform::sdl
