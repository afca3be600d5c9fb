#pragma once

#include "FontKit.h"
#include "LogOnce.h"
#include "PictureShelf.h"
#include "ShapePainter.h"
#include "Textures.h"
#include "base/Math.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

/// A key of the art kit taken apart: "emoji:🍌#2" is family "emoji", name "🍌", drawing 2.
struct SpriteKey {
    std::string family, name;
    int drawing = 0;
};
SpriteKey ParseSpriteKey(const std::string& key);

/// A picture ready to draw: the texture and where the body (the part that fills the quad)
/// lies in it; an outline or a shadow may reach past the body.
struct SpriteImage {
    SDL_Texture* texture = nullptr;
    float width = 0, height = 0;
    SDL_FRect body{};
    bool opaque = false;   ///< no pixel lets anything through (the paper)
    bool standIn = false;  ///< painted for a near size while this one is moving
    bool tinted = false;   ///< painted in the colour asked for: drawn without a colour of its own
    bool deferred = false; ///< not painted yet (the frame's budget is spent): nothing to draw
};

/// How a wobble drawing sits: a small turn and an offset as a share of the quad's size. The
/// turn is painted into the picture (a turned copy costs the CPU renderer more than the
/// drawing itself); the offset is where it is drawn.
struct Wobble {
    float degrees = 0, dx = 0, dy = 0;
};
Wobble WobbleOf(const SpriteKey& key);

/// What a picture is asked for: the quad's size in screen pixels, `unit` pixels to a canvas
/// unit, whether the body keeps its own shape inside the quad, and the colour it is drawn in.
struct SpriteSize {
    float width = 0, height = 0, unit = 1;
    bool keepShape = false;
    base::Color tint = base::Color::White();
};

/// Makes and keeps the textures of the art kit, each made for the size it is drawn at, so
/// the renderer copies it without stretching: emoji resampled from the colour emoji font's
/// pictures, shapes painted. Both are kept on disk between launches when a picture cache is
/// given, and let go once they have not been drawn for a while. On the CPU renderer a picture
/// drawn in an opaque colour that holds is painted in that colour: SDL's software blits are
/// several times dearer with a colour to multiply by than without.
class SpriteKit {
  public:
    SpriteKit(SDL_Renderer* renderer, FontKit& fonts, PictureCache& disk, LogFn log);

    /// The picture for a key drawn at `size`; an unknown key logs once and gives the
    /// placeholder.
    SpriteImage Get(const SpriteKey& key, const SpriteSize& size);
    /// A new frame is drawn: pictures left undrawn for long go.
    void NextFrame(std::uint64_t frame);
    /// Paints within `budget` from now on (it outlives the kit).
    void PaintWithin(PaintBudget* budget) {
        emoji_.PaintWithin(budget);
        shapes_.PaintWithin(budget);
    }
    /// Drops every texture (the renderer lost them, or the art should be made again).
    void Clear();
    size_t shapeBytes() const { return shapes_.bytes(); }
    size_t shapesPainted() const { return shapes_.painted(); }

  private:
    struct Owned {
        TexturePtr texture;
        SpriteImage image;
    };
    SpriteImage Emoji(const SpriteKey& key, const SpriteSize& size);
    SpriteImage Shape(ShapeKind kind, const SpriteKey& key, const SpriteSize& size);
    KeptPicture PaintWhiteShape(ShapeKind kind, const SpriteKey& key, int w, int h, float unit);
    SpriteImage Placeholder(const std::string& key);
    /// The colour a picture of the family is painted in: the tint, when it is baked in.
    std::optional<base::Color> BakedTint(const std::string& family, base::Color tint);
    static std::string TintedFamily(const std::string& family, std::optional<base::Color> tint);
    Owned Upload(const Pixels& pixels, SDL_FRect body);
    KeptPicture PaintEmoji(const SpriteKey& key, PictureShelf::Size size, bool keepShape);
    const Pixels* EmojiSource(const std::string& glyph);

    SDL_Renderer* renderer_;
    FontKit& fonts_;
    PictureCache& disk_;
    LogOnce log_;
    PictureShelf emoji_, shapes_;
    LruCache<Pixels> sources_;      ///< the font's pictures of the emoji being resampled
    std::set<std::string> missing_; ///< emoji the font does not have
    Owned placeholder_;
    int paperLimit_; ///< the paper picture's largest side
    /// The colours each family was drawn in lately, and the last frames that brought a new
    /// one: a colour on the move (a fade of its tint) brings one a frame, and is drawn by
    /// modulating rather than painted a frame at a time; a few colours that hold (confetti)
    /// are each painted once.
    struct TintSeen {
        struct Colour {
            base::Color colour;
            std::uint64_t first = 0, last = 0; ///< frames it was first and last drawn in
        };
        std::vector<Colour> colours;
        std::array<std::uint64_t, 3> newAt{}; ///< frames a new colour came
        std::uint64_t born = 0, seen = 0;     ///< the family's first and last frames
    };
    bool bakeTints_;
    std::unordered_map<std::string, TintSeen> tints_;
    std::uint64_t frame_ = 0;
};

} // namespace platform::sdl
