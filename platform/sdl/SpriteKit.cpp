#include "SpriteKit.h"

#include "TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr size_t kShapeEntries = 384, kShapeBytes = 96u << 20;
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

SpriteKit::SpriteKit(SDL_Renderer* renderer, FontKit& fonts, LogFn log)
    : renderer_(renderer), fonts_(fonts), log_(std::move(log)),
      shapes_(kShapeEntries, kShapeBytes) {}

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

std::vector<SpriteKit::Owned> SpriteKit::MakeEmoji(const std::string& glyph) {
    std::vector<Owned> levels;
    if (!fonts_.HasEmoji(DecodeUtf8(glyph))) return levels;
    Pixels px = fonts_.PaintEmoji(glyph);
    // Smaller copies made by halving, so small emoji stay smooth instead of grainy.
    while (!px.empty()) {
        levels.push_back(
            Upload(px, {0, 0, static_cast<float>(px.width), static_cast<float>(px.height)}));
        if (px.width < 24 || px.height < 24) break;
        px = HalfSize(px);
    }
    return levels;
}

SpriteImage SpriteKit::Emoji(const std::string& glyph, float size) {
    auto it = emoji_.find(glyph);
    if (it == emoji_.end()) it = emoji_.emplace(glyph, MakeEmoji(glyph)).first;
    if (it->second.empty()) return Placeholder("emoji:" + glyph);
    const Owned* pick = &it->second.front();
    for (const Owned& level : it->second)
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
    const std::string cacheKey = std::to_string(static_cast<int>(kind)) + "#" +
                                 std::to_string(drawing) + "@" + std::to_string(w) + "x" +
                                 std::to_string(h) + "u" + std::to_string(snappedUnit);
    if (Owned* found = shapes_.Find(cacheKey)) return found->image;
    const ShapeImage painted = PaintShape(kind, w, h, snappedUnit, drawing);
    // A coarser picture (the paper) keeps its body rect in its own pixels.
    const float sx = static_cast<float>(painted.pixels.width - painted.padLeft - painted.padRight) /
                     static_cast<float>(w);
    const float sy =
        static_cast<float>(painted.pixels.height - painted.padTop - painted.padBottom) /
        static_cast<float>(h);
    const SDL_FRect body{static_cast<float>(painted.padLeft), static_cast<float>(painted.padTop),
                         w * sx, h * sy};
    return shapes_.Insert(cacheKey, Upload(painted.pixels, body), painted.pixels.bytes()).image;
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

void SpriteKit::Clear() {
    emoji_.clear();
    shapes_.Clear();
    placeholder_ = {};
}

} // namespace engine::sdl
