#pragma once

#include "FontKit.h"
#include "Pixels.h"
#include "TextLayout.h"
#include "Textures.h"
#include "base/Math.h"

#include <string>

namespace platform::sdl {

/// How a block of text is laid out: the face, its size in pixels, the width to wrap at
/// (0: no wrapping) and how lines line up (-1 left, 0 centre, 1 right).
struct TextStyle {
    std::string font = "main";
    int pixelSize = 32;
    float wrapWidth = 0;
    int lineAlign = 0;
    base::Color color;
};

/// Paints text into a picture: lines broken as the layout says, runs of text from the face
/// and runs of emoji from the emoji font scaled to the line. The wobbling hand's letters are
/// kept upright for a while: a question repeats its letters, and its three faces share them.
class TextPainter {
  public:
    explicit TextPainter(FontKit& fonts);
    Pixels Paint(const std::string& text, const TextStyle& style);

  private:
    Pixels PaintAtSize(const std::string& text, const TextStyle& style);
    Pixels PaintGlyph(const Face& face, Uint32 codePoint, base::Color color);
    /// The letter as PaintGlyph paints it, painted once for its face, size and colour.
    const Pixels& UprightGlyph(const Face& face, Uint32 codePoint, base::Color color);
    float RunWidth(const Face& face, std::string_view run, bool emoji);
    float EmojiScale(const Face& face) const;
    Pixels PaintRun(const Face& face, const TextRun& run, base::Color color);
    Pixels PaintHeavy(const Face& face, const std::string& text, base::Color color);
    /// A run of jittered letters into `block`, the run's top-left corner at the given place.
    void PaintJittered(Pixels& block, int runLeft, int runTop, const Face& face,
                       const std::string& text, base::Color color);

    FontKit& fonts_;
    LruCache<Pixels> glyphs_;
    std::uint64_t paints_ = 0;
};

} // namespace platform::sdl
