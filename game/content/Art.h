#pragma once

// Keys of the art kit. The renderer draws each key; game code names pictures only through
// these helpers, so a picture's key is spelled in one place.

#include "base/Math.h"
#include "platform/Platform.h"

#include <string>
#include <string_view>

namespace Wobblewit::Art {

/// An emoji picture from the colour emoji font. `drawing` 1 to 3 picks one of three slightly
/// different drawings (small turns and offsets) for the three-frame wobble cycles; 0 is the
/// plain one.
inline platform::Sprite Emoji(std::string_view glyph, int drawing = 0) {
    std::string key = "emoji:" + std::string(glyph);
    if (drawing > 0) key.append("#").append(std::to_string(drawing));
    return {key};
}

/// Drawn shapes in the game's hand-drawn look, tinted by the image colour. Each has an
/// outline and a soft shadow; `drawing` 1 to 3 gives the wobble variants as for emoji.
enum class Shape { Panel, Button, Circle, Bubble, Bar, Plain, Star, Ribbon };

inline platform::Sprite ShapeSprite(Shape shape, int drawing = 0) {
    static constexpr std::string_view names[] = {"panel", "button", "circle", "bubble",
                                                 "bar",   "plain",  "star",   "ribbon"};
    std::string key = "shape:" + std::string(names[static_cast<int>(shape)]);
    if (drawing > 0) key.append("#").append(std::to_string(drawing));
    return {key};
}

/// The background paper of the game screen and the menu.
inline platform::Sprite Background() {
    return {"shape:paper"};
}

/// Fonts: the main hand-drawn face, its bold cut, and the three faces of the font wobble.
inline platform::Font MainFont() {
    return {"main"};
}
inline platform::Font BoldFont() {
    return {"bold"};
}
inline platform::Font WobbleFont(int n) {
    return {"wobble" + std::to_string(n)};
}

/// Colours of the game's palette.
namespace Palette {
inline constexpr base::Color Ink{52, 40, 48, 255};
inline constexpr base::Color Paper{255, 248, 236, 255};
inline constexpr base::Color Yellow{255, 214, 102, 255};
inline constexpr base::Color Orange{255, 159, 67, 255};
inline constexpr base::Color Red{238, 82, 83, 255};
inline constexpr base::Color Green{72, 199, 142, 255};
inline constexpr base::Color Blue{84, 160, 255, 255};
inline constexpr base::Color Purple{165, 94, 234, 255};
inline constexpr base::Color Pink{255, 127, 170, 255};
inline constexpr base::Color Shade{0, 0, 0, 150}; ///< the dimming behind panels
} // namespace Palette

} // namespace Wobblewit::Art
