#include "SpriteKit.h"

#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::sdl {

namespace {

constexpr size_t kShapeEntries = 384, kShapeBytes = 64u << 20;
constexpr size_t kEmojiEntries = 256, kEmojiBytes = 24u << 20;
constexpr size_t kSourceEntries = 16, kSourceBytes = 2u << 20;
/// Larger pictures (a runaway tween) are made this large and stretched.
constexpr float kLargest = 2048;
/// The font draws an emoji no larger than this a side.
constexpr int kLargestEmojiSource = 512;
/// Emoji drawn larger are stretched from a picture this large: the font draws them 136
/// pixels high, and a larger picture of one would add memory, not detail.
constexpr float kLargestEmoji = 272;
/// The paper's largest side where a GPU stretches it for free: paper has no edges, so a
/// coarser picture looks the same. The CPU renderer gets it at full size to copy it plainly.
constexpr int kCoarsePaper = 720;
/// A family that brought new colours in three of this many frames has its colour on the move.
constexpr std::uint64_t kTintSettleFrames = 8;
/// Colours a family is drawn in that are baked at once (more: on the move), and the frames a
/// colour not drawn again is remembered.
constexpr std::size_t kMostTints = 12;
constexpr std::uint64_t kTintKeptFrames = 30;

/// A picture's side in whole pixels, at least two.
int SideOf(float px) {
    return std::max(2, static_cast<int>(std::lround(std::min(px, kLargest))));
}

/// The picture turned by the drawing's wobble, the body carried along: it keeps its size
/// and turns about the picture's centre with everything else.
KeptPicture Turned(KeptPicture picture, float degrees) {
    if (std::fabs(degrees) < 0.01f || picture.pixels.empty()) return picture;
    const float w = static_cast<float>(picture.pixels.width),
                h = static_cast<float>(picture.pixels.height);
    Pixels turned = Rotated(picture.pixels, degrees);
    auto& [bx, by, bw, bh] = picture.body;
    const float dx = bx + bw / 2 - w / 2, dy = by + bh / 2 - h / 2;
    const float rad = degrees * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    bx = static_cast<float>(turned.width) / 2 + dx * cs - dy * sn - bw / 2;
    by = static_cast<float>(turned.height) / 2 + dx * sn + dy * cs - bh / 2;
    picture.pixels = std::move(turned);
    return picture;
}

/// A shape or an emoji is painted at its size with room for its outline, shadow and turn.
PictureLimit LimitOf(PictureShelf::Size size) {
    return {size.width * 2 + 64, size.height * 2 + 64};
}

SpriteImage ImageOf(const PictureShelf::Found& found) {
    const ShelvedPicture& p = *found.picture;
    return {p.texture.get(),
            static_cast<float>(p.width),
            static_cast<float>(p.height),
            {p.body[0], p.body[1], p.body[2], p.body[3]},
            p.opaque,
            found.standIn};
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
      emoji_(renderer, disk, kEmojiEntries, kEmojiBytes, LimitOf),
      shapes_(renderer, disk, kShapeEntries, kShapeBytes, LimitOf),
      sources_(kSourceEntries, kSourceBytes, PictureShelf::kKeepFrames),
      paperLimit_(RendersOnCpu(renderer) ? 1 << 16 : kCoarsePaper),
      bakeTints_(RendersOnCpu(renderer)) {}

std::optional<base::Color> SpriteKit::BakedTint(const std::string& family, base::Color tint) {
    if (!bakeTints_) return std::nullopt;
    TintSeen& seen = tints_[family];
    if (seen.born == 0) seen.born = frame_;
    seen.seen = frame_;
    auto& colours = seen.colours;
    std::erase_if(colours, [this](const auto& c) { return c.last + kTintKeptFrames < frame_; });
    auto known = std::find_if(colours.begin(), colours.end(),
                              [tint](const auto& c) { return c.colour == tint; });
    if (known == colours.end()) {
        known = colours.insert(colours.end(), {tint, frame_, frame_});
        if (seen.newAt.back() != frame_) {
            std::rotate(seen.newAt.begin(), seen.newAt.begin() + 1, seen.newAt.end());
            seen.newAt.back() = frame_;
        }
    }
    known->last = frame_;
    const bool moving =
        colours.size() > kMostTints ||
        (seen.newAt.front() != 0 && frame_ - seen.newAt.front() < kTintSettleFrames);
    // A colour the family came with is baked at once; one it took on later once it holds.
    const bool holds = known->first == seen.born || known->first < frame_;
    // Only an opaque colour is baked: a translucent one is modulated by SDL all the same.
    if (moving || !holds || tint.a != 255 || tint == base::Color::White()) return std::nullopt;
    return tint;
}

std::string SpriteKit::TintedFamily(const std::string& family, std::optional<base::Color> tint) {
    if (!tint) return family;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "|tint%02x%02x%02x", tint->r, tint->g, tint->b);
    return family + suffix;
}

SpriteKit::Owned SpriteKit::Upload(const Pixels& pixels, SDL_FRect body) {
    Owned owned{MakeTexture(renderer_, pixels), {}};
    owned.image = {owned.texture.get(), static_cast<float>(pixels.width),
                   static_cast<float>(pixels.height), body, false};
    return owned;
}

SpriteImage SpriteKit::Get(const SpriteKey& key, const SpriteSize& size) {
    if (key.family == "emoji") return Emoji(key, size);
    if (key.family == "shape")
        if (auto kind = ShapeKindNamed(key.name)) return Shape(*kind, key, size);
    return Placeholder(key.family + ":" + key.name);
}

// The emoji as the font draws it: kept on disk, else painted from the pictures or the font;
// null when there is no such emoji.
const Pixels* SpriteKit::EmojiSource(const std::string& glyph) {
    if (const Pixels* known = sources_.Find(glyph)) return known;
    const std::string family = "emoji|" + fonts_.EmojiIdentity() + "|" + glyph;
    Pixels px;
    if (std::optional<KeptPicture> kept =
            disk_.Load(family, 0, 0, {kLargestEmojiSource, kLargestEmojiSource}))
        px = std::move(kept->pixels);
    else if (fonts_.HasEmoji(DecodeUtf8(glyph))) {
        px = fonts_.PaintEmoji(glyph);
        disk_.Store(family, 0, 0, KeptPicture{px, {}});
    }
    if (px.empty()) return nullptr;
    const size_t bytes = px.bytes();
    return &sources_.Insert(glyph, std::move(px), bytes);
}

// The emoji resampled to the size it is drawn at: stretched to fill the quad, or keeping its
// own shape inside it; empty when the font has no such emoji.
KeptPicture SpriteKit::PaintEmoji(const SpriteKey& key, PictureShelf::Size size, bool keepShape) {
    const Pixels* source = EmojiSource(key.name);
    if (!source) return {};
    int w = size.width, h = size.height;
    if (keepShape) {
        const float fit = std::min(static_cast<float>(w) / static_cast<float>(source->width),
                                   static_cast<float>(h) / static_cast<float>(source->height));
        w = SideOf(static_cast<float>(source->width) * fit);
        h = SideOf(static_cast<float>(source->height) * fit);
    }
    KeptPicture picture{Resized(*source, w, h),
                        {0, 0, static_cast<float>(w), static_cast<float>(h)}};
    return Turned(std::move(picture), WobbleOf(key).degrees);
}

SpriteImage SpriteKit::Emoji(const SpriteKey& key, const SpriteSize& size) {
    if (missing_.contains(key.name)) return Placeholder("emoji:" + key.name);
    const float shrink = std::max(1.f, std::max(size.width, size.height) / kLargestEmoji);
    const PictureShelf::Size want{SideOf(size.width / shrink), SideOf(size.height / shrink)};
    const std::string family = "emoji|" + fonts_.EmojiIdentity() + "|" + key.name + "#" +
                               std::to_string(key.drawing) + (size.keepShape ? "|kept" : "");
    const std::optional<base::Color> tint = BakedTint(family, size.tint);
    const PictureShelf::Found found = emoji_.Get(TintedFamily(family, tint), want, [&] {
        KeptPicture picture = PaintEmoji(key, want, size.keepShape);
        if (tint) TintAsModulated(picture.pixels, tint->r, tint->g, tint->b);
        return picture;
    });
    if (found.deferred && !found.picture) return {.deferred = true};
    if (!found.picture) {
        missing_.insert(key.name);
        return Placeholder("emoji:" + key.name);
    }
    SpriteImage image = ImageOf(found);
    image.tinted = tint.has_value();
    return image;
}

// The shape as painted in white, turned by its drawing's wobble.
KeptPicture SpriteKit::PaintWhiteShape(ShapeKind kind, const SpriteKey& key, int w, int h,
                                       float unit) {
    const ShapeImage painted = PaintShape(kind, w, h, unit, key.drawing, paperLimit_);
    // A coarser picture (the paper) keeps its body rect in its own pixels.
    const float sx = static_cast<float>(painted.pixels.width - painted.padLeft - painted.padRight) /
                     static_cast<float>(w);
    const float sy =
        static_cast<float>(painted.pixels.height - painted.padTop - painted.padBottom) /
        static_cast<float>(h);
    KeptPicture picture{
        painted.pixels,
        {static_cast<float>(painted.padLeft), static_cast<float>(painted.padTop), w * sx, h * sy}};
    return Turned(std::move(picture), WobbleOf(key).degrees);
}

SpriteImage SpriteKit::Shape(ShapeKind kind, const SpriteKey& key, const SpriteSize& size) {
    const int w = SideOf(size.width), h = SideOf(size.height);
    const float unit = std::max(0.1f, std::round(size.unit * 20.f) / 20.f);
    const std::string family = "shape|" + std::string(ShapeName(kind)) + "#" +
                               std::to_string(key.drawing) + "u" + std::to_string(unit);
    const std::optional<base::Color> tint = BakedTint(family, size.tint);
    const PictureShelf::Found found = shapes_.Get(TintedFamily(family, tint), {w, h}, [&] {
        if (!tint) return PaintWhiteShape(kind, key, w, h, unit);
        // In a colour: from the white one where it is kept (the menu's paper for a level's),
        // which costs a read, not a painting.
        std::optional<KeptPicture> white = disk_.Load(family, w, h, LimitOf({w, h}));
        if (!white) white = PaintWhiteShape(kind, key, w, h, unit);
        TintAsModulated(white->pixels, tint->r, tint->g, tint->b);
        return std::move(*white);
    });
    if (!found.picture) return {.deferred = found.deferred};
    SpriteImage image = ImageOf(found);
    image.tinted = tint.has_value();
    return image;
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
    if (frame % 64 == 0)
        std::erase_if(tints_, [frame](const auto& t) { return t.second.seen + 64 < frame; });
    emoji_.NextFrame(frame);
    shapes_.NextFrame(frame);
    sources_.SetFrame(frame);
    sources_.DropUnused(frame);
}

void SpriteKit::Clear() {
    emoji_.Clear();
    shapes_.Clear();
    sources_.Clear();
    tints_.clear();
    placeholder_ = {};
}

} // namespace platform::sdl
