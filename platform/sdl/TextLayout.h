#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

/// A stretch of one line drawn with one font: the text face or the emoji face.
struct TextRun {
    std::string text;
    bool emoji = false;
    float x = 0, width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

/// What the layout needs to know of the fonts.
struct TextMetrics {
    /// Width in pixels of a run drawn in the text face or the emoji face.
    std::function<float(std::string_view run, bool emoji)> width;
    /// Whether a cluster (a base character with its joiners and modifiers) is drawn from the
    /// emoji face.
    std::function<bool(std::u32string_view cluster)> isEmoji;
};

/// Breaks text into lines: at every '\n', and with `wrapWidth` > 0 at spaces so that no
/// line is wider than it (a word longer than a whole line is broken between characters).
std::vector<TextLine> LayoutText(std::string_view text, float wrapWidth,
                                 const TextMetrics& metrics);

/// The text's clusters in order: each a base character with the joiners, selectors and
/// modifiers that belong to it (one emoji, one letter with its accents).
std::vector<std::u32string> SplitIntoClusters(std::u32string_view text);

/// The UTF-8 text as code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace platform::sdl
