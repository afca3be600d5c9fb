#include "SpriteKit.h"

#include "TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr size_t kShapeEntries = 384, kShapeBytes = 64u << 20;
constexpr size_t kEmojiEntries = 256, kEmojiBytes = 24u << 20;
/// Larger shapes (a runaway tween) are painted this large and stretched.
constexpr float kLargestShape = 2048;

/// Sizes snap to a ladder 5 % apart, so a shape under a scale tween is painted a few times,
/// not every frame; the picture is stretched by at most 2.5 % to fit.
int SnapSize(float px) {
    if (px <= 32) return std::max(2, static_cast<int>(std::lround(px)));
    const double steps = std::round(std::log(px / 32.0) / std::log(1.05));
    return static_cast<int>(std::lround(32.0 * std::pow(1.05, steps)));
}

} // namespace

SpriteKey ParseSpriteKey(const std::string& key) {
    SpriteKey out;
    std::string rest = key;
    if (rest.size() > 2 && rest[rest.size() - 2] == '#' && rest.back() >= '1' &&
        rest.back() <= '3') {
        out.drawing = rest.back() - '0';
        rest.resize(rest.size() - 2);
    }
    const size_t colon = rest.find(':');
    out.family = colon == std::string::npos ? "" : rest.substr(0, colon);
    out.name = colon == std::string::npos ? rest : rest.substr(colon + 1);
    return out;
}

Wobble WobbleOf(const SpriteKey& key) {
    static constexpr Wobble emoji[] = {
        {0, 0, 0}, {-3.f, -0.02f, 0.015f}, {2.5f, 0.015f, -0.01f}, {-0.8f, 0.01f, 0.02f}};
    static constexpr Wobble shape[] = {{0, 0, 0}, {-0.8f, 0, 0}, {0.7f, 0, 0}, {0.25f, 0, 0}};
    return key.family == "emoji" ? emoji[key.drawing] : shape[key.drawing];
}

SpriteKit::SpriteKit(SDL_Renderer* renderer, FontKit& fonts, PictureCache& disk, LogFn log)
    : renderer_(renderer), fonts_(fonts), disk_(disk), log_(std::move(log)),
      emoji_(kEmojiEntries, kEmojiBytes), shapes_(renderer, disk, kShapeEntries, kShapeBytes) {}

SpriteKit::Owned SpriteKit::Upload(const Pixels& pixels, SDL_FRect body) {
    Owned owned{MakeTexture(renderer_, pixels), {}};
    const bool opaque = std::all_of(pixels.argb.begin(), pixels.argb.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 255; });
    owned.image = {owned.texture.get(), static_cast<float>(pixels.width),
                   static_cast<float>(pixels.height), body, opaque};
    return owned;
}

SpriteImage SpriteKit::Get(const SpriteKey& key, float width, float height, float unit) {
    if (key.family == "emoji") return Emoji(key.name, std::max(width, height));
    if (key.family == "shape")
        if (auto kind = ShapeKindNamed(key.name))
            return Shape(*kind, key.drawing, width, height, unit);
    return Placeholder(key.family + ":" + key.name);
}

// The emoji at its full size: kept on disk, else painted from the pictures or the font;
// empty when there is no such emoji.
Pixels SpriteKit::EmojiSource(const std::string& glyph) {
    const std::string family = "emoji|" + fonts_.EmojiIdentity() + "|" + glyph;
    if (std::optional<KeptPicture> kept = disk_.Load(family, 0, 0)) return std::move(kept->pixels);
    if (!fonts_.HasEmoji(DecodeUtf8(glyph))) return {};
    Pixels px = fonts_.PaintEmoji(glyph);
    disk_.Store(family, 0, 0, KeptPicture{px, {}});
    return px;
}

// The emoji at its full size, with smaller copies made by halving, down to the size asked
// for, so small emoji stay smooth instead of grainy; none when there is no such emoji.
std::vector<SpriteKit::Owned> SpriteKit::MakeEmoji(const std::string& glyph, float size) {
    std::vector<Owned> levels;
    Pixels px = EmojiSource(glyph);
    while (!px.empty()) {
        levels.push_back(
            Upload(px, {0, 0, static_cast<float>(px.width), static_cast<float>(px.height)}));
        if (px.width < 24 || px.height < 24 || std::max(px.width, px.height) < size * 2) break;
        px = HalfSize(px);
    }
    return levels;
}

SpriteImage SpriteKit::Emoji(const std::string& glyph, float size) {
    std::vector<Owned>* levels = emoji_.Find(glyph);
    // Made again when drawn smaller than its smallest copy so far (which is not the last).
    const auto tooLarge = [&] {
        const SpriteImage& last = levels->back().image;
        return std::max(last.width, last.height) >= size * 2 && last.width >= 24 &&
               last.height >= 24;
    };
    if (!levels || (!levels->empty() && tooLarge())) {
        std::vector<Owned> made = MakeEmoji(glyph, size);
        size_t bytes = 64;
        for (const Owned& level : made)
            bytes += static_cast<size_t>(level.image.width * level.image.height) * 4;
        levels = &emoji_.Insert(glyph, std::move(made), bytes);
    }
    if (levels->empty()) return Placeholder("emoji:" + glyph);
    const Owned* pick = &levels->front();
    for (const Owned& level : *levels)
        if (std::max(level.image.width, level.image.height) >= size) pick = &level;
    return pick->image;
}

SpriteImage SpriteKit::Shape(ShapeKind kind, int drawing, float width, float height, float unit) {
    const bool paper = kind == ShapeKind::Paper;
    width = std::min(width, kLargestShape);
    height = std::min(height, kLargestShape);
    const int w = paper ? SnapSize(width / 4) * 4 : SnapSize(width),
              h = paper ? SnapSize(height / 4) * 4 : SnapSize(height);
    const float snappedUnit = std::max(0.1f, std::round(unit * 20.f) / 20.f);
    const std::string family = "shape|" + std::to_string(static_cast<int>(kind)) + "#" +
                               std::to_string(drawing) + "u" + std::to_string(snappedUnit);
    const PictureShelf::Found found = shapes_.Get(family, {w, h}, [&] {
        const ShapeImage painted = PaintShape(kind, w, h, snappedUnit, drawing);
        // A coarser picture (the paper) keeps its body rect in its own pixels.
        const float sx =
            static_cast<float>(painted.pixels.width - painted.padLeft - painted.padRight) /
            static_cast<float>(w);
        const float sy =
            static_cast<float>(painted.pixels.height - painted.padTop - painted.padBottom) /
            static_cast<float>(h);
        return KeptPicture{painted.pixels,
                           {static_cast<float>(painted.padLeft), static_cast<float>(painted.padTop),
                            w * sx, h * sy}};
    });
    const ShelvedPicture& p = *found.picture;
    return {p.texture.get(),
            static_cast<float>(p.width),
            static_cast<float>(p.height),
            {p.body[0], p.body[1], p.body[2], p.body[3]},
            p.opaque,
            found.standIn};
}

SpriteImage SpriteKit::Placeholder(const std::string& key) {
    log_(key, "art: no picture for sprite key \"" + key + "\"; drawing a placeholder");
    if (!placeholder_.texture) {
        // Magenta and white checks: impossible to miss, impossible to take for real art.
        Pixels px(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                px.at(x, y) = ((x / 8 + y / 8) % 2) ? 0xFFFF00FFu : 0xFFFFFFFFu;
        placeholder_ = Upload(px, {0, 0, 32, 32});
    }
    return placeholder_.image;
}

void SpriteKit::NextFrame(std::uint64_t frame) {
    frame_ = frame;
    emoji_.SetFrame(frame);
    shapes_.NextFrame(frame);
    if (frame % 10 == 0 && frame > PictureShelf::kKeepFrames)
        emoji_.DropUnusedSince(frame - PictureShelf::kKeepFrames);
}

void SpriteKit::Clear() {
    emoji_.Clear();
    shapes_.Clear();
    placeholder_ = {};
}

} // namespace engine::sdl
