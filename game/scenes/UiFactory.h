#pragma once

// The shared pieces of on-screen content: labels, pictures, buttons with press feedback,
// panels that shake when shown, full-screen covers and badges. Every screen (menu, game
// screen, levels) builds its UI from these, then configures what it needs on the returned
// components.
//
// Positions and sizes are canvas units; `position` is the anchored position under the
// parent's centre (so it equals the local x, y). Every piece is active when made.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Art.h"

#include <string>
#include <string_view>

namespace Wobblewit {
class ChangingFonts;
class ChangingImages;
} // namespace Wobblewit

namespace Wobblewit::Ui {

/// An empty rect: a group to place other pieces in.
engine::GameObject& Node(engine::GameObject& parent, std::string name, base::Vec2 position,
                         base::Vec2 size);

/// A node stretched over its whole parent (a screen, a layer).
engine::GameObject& Layer(engine::GameObject& parent, std::string name);

struct LabelStyle {
    float fontSize = 64;
    base::Color color = Art::Palette::Ink;
    platform::Font font = Art::MainFont();
    platform::TextAlign alignment = platform::TextAlign::Center;
};

/// A text label. It takes no taps, so taps reach what lies below it.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text,
                    base::Vec2 position, base::Vec2 size, LabelStyle style = {});

/// A picture filling its rect, tinted by `color`; it takes no taps unless told so.
engine::Image& Picture(engine::GameObject& parent, std::string name, platform::Sprite sprite,
                       base::Vec2 position, base::Vec2 size,
                       base::Color color = base::Color::White());

/// An emoji picture (keeps its aspect); `drawing` 1 to 3 picks a wobble variant.
engine::Image& Emoji(engine::GameObject& parent, std::string name, std::string_view glyph,
                     base::Vec2 position, float size, int drawing = 0);

/// Makes an emoji picture cycle through its three drawings, the hand-drawn wobble. The
/// returned cycle's pictures may be swapped later.
ChangingImages& WobbleEmoji(engine::Image& emoji, std::string_view glyph);

/// Makes a label cycle through the three wobble faces.
ChangingFonts& WobbleFonts(engine::Text& label);

/// A button: a drawn button shape in `color`, the press-and-shake feedback, and a bold label
/// in the child "Text". Subscribe to its `onClick()`.
engine::Button& Button(engine::GameObject& parent, std::string name, std::string label,
                       base::Vec2 position, base::Vec2 size, base::Color color);

/// A round button showing an emoji in the child "Icon" (an image without taps).
engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view glyph,
                           base::Vec2 position, float diameter, base::Color color);

/// A drawn panel card that shakes its scale each time it is shown. It takes taps, so
/// nothing below it reacts through it.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, base::Vec2 position,
                          base::Vec2 size, base::Color color = Art::Palette::Paper);

/// A full-screen rectangle over its parent that takes every tap: a dimming shade behind a
/// panel, or, with a clear colour, an invisible cover that blocks the screen below.
engine::Image& Cover(engine::GameObject& parent, std::string name, base::Color color);

/// A small circle with a bold number or word in the child "Text" (a count, a tag).
engine::GameObject& Badge(engine::GameObject& parent, std::string name, std::string text,
                          base::Vec2 position, float diameter, base::Color color);

} // namespace Wobblewit::Ui
