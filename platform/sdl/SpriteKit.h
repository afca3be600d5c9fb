#pragma once

#include "FontKit.h"
#include "LogOnce.h"
#include "PictureShelf.h"
#include "ShapePainter.h"
#include "Textures.h"

#include <string>
#include <vector>

namespace engine::sdl {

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
    bool opaque = false;  ///< no pixel lets anything through (the paper)
    bool standIn = false; ///< painted for a near size while this one is moving
};

/// How a wobble drawing sits: a small turn and an offset as a share of the quad's size.
struct Wobble {
    float degrees = 0, dx = 0, dy = 0;
};
Wobble WobbleOf(const SpriteKey& key);

/// Makes and keeps the textures of the art kit: emoji rendered once from the colour emoji
/// font with smaller copies for small sizes, shapes painted for the size they are drawn at.
/// Both are kept on disk between launches when a picture cache is given, and let go once
/// they have not been drawn for a while.
class SpriteKit {
  public:
    SpriteKit(SDL_Renderer* renderer, FontKit& fonts, PictureCache& disk, LogFn log);

    /// The picture for a key drawn `width` x `height` screen pixels, `unit` pixels to a canvas
    /// unit; an unknown key logs once and gives the placeholder.
    SpriteImage Get(const SpriteKey& key, float width, float height, float unit);
    /// A new frame is drawn: pictures left undrawn for long go.
    void NextFrame(std::uint64_t frame);
    /// Drops every texture (the renderer lost them, or the art should be made again).
    void Clear();
    size_t shapeBytes() const { return shapes_.bytes(); }
    size_t shapesPainted() const { return shapes_.painted(); }

  private:
    struct Owned {
        TexturePtr texture;
        SpriteImage image;
    };
    SpriteImage Emoji(const std::string& glyph, float size);
    SpriteImage Shape(ShapeKind kind, int drawing, float width, float height, float unit);
    SpriteImage Placeholder(const std::string& key);
    Owned Upload(const Pixels& pixels, SDL_FRect body);
    Pixels EmojiSource(const std::string& glyph);
    std::vector<Owned> MakeEmoji(const std::string& glyph, float size);

    SDL_Renderer* renderer_;
    FontKit& fonts_;
    PictureCache& disk_;
    LogOnce log_;
    LruCache<std::vector<Owned>> emoji_; ///< each glyph with its smaller copies
    PictureShelf shapes_;
    Owned placeholder_;
    std::uint64_t frame_ = 0;
};

} // namespace engine::sdl
