#pragma once

#include "FontKit.h"
#include "PictureShelf.h"
#include "TextPainter.h"

#include <string>

namespace platform::sdl {

/// A text's picture ready to draw, and the size it was painted at: a stand-in painted at
/// another size while the text's size is moving is drawn scaled by its own size.
struct TextImage {
    SDL_Texture* texture = nullptr;
    float width = 0, height = 0;
    int paintedSize = 0;
    bool standIn = false;
    bool deferred = false; ///< not painted yet (the frame's budget is spent)
};

/// The pictures of the texts on screen: each painted once for its words, face, size, colour
/// and wrapping, kept on disk between launches, and let go once it has not been drawn for a
/// while.
class TextPictures {
  public:
    TextPictures(SDL_Renderer* renderer, FontKit& fonts, PictureCache& disk);
    /// `lineAlign` -1 left, 0 centre, 1 right; `wrapWidth` 0 for no wrapping.
    TextImage Get(const std::string& text, const std::string& font, int renderSize, float wrapWidth,
                  int lineAlign, base::Color color);
    void NextFrame(std::uint64_t frame) { shelf_.NextFrame(frame); }
    void PaintWithin(PaintBudget* budget) { shelf_.PaintWithin(budget); }
    void Clear() { shelf_.Clear(); }
    size_t painted() const { return shelf_.painted(); }

  private:
    FontKit& fonts_;
    TextPainter painter_;
    PictureShelf shelf_;
};

} // namespace platform::sdl
