#pragma once

#include "../../platform/Platform.h"
#include "../Behaviour.h"

namespace engine {

/// Something drawn on a canvas. `color` is the game's own colour; a button's press or
/// disabled tint multiplies it when drawn without changing it.
class Graphic : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Graphic;
    Graphic() { AddRole(kRole); }
    base::Color color = base::Color::White();
    /// Taps hit it (and so its handlers and its parents' handlers).
    bool raycastTarget = true;
    base::Color tint = base::Color::White();
    /// Where the masks above it let it show, in screen pixels (none: anywhere). The event
    /// system sets it each time it gathers the graphics to draw or to hit.
    std::optional<base::Rect> clipRect;

    base::Color DrawnColor() const { return color * tint; }
    /// Whether a screen point lies where this graphic may show.
    bool ShowsAt(base::Vec2 screen) const { return !clipRect || clipRect->Contains(screen); }
    virtual void Draw(platform::Renderer& renderer) const = 0;
};

/// A picture filling the object's rect, or a plain coloured rectangle without one.
class Image : public Graphic {
  public:
    platform::Sprite sprite;
    bool preserveAspect = false;
    void Draw(platform::Renderer& renderer) const override;
};

/// A UTF-8 label laid out in the object's rect.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    platform::Font font;
    float fontSize = 56; ///< canvas units
    platform::TextAlign alignment = platform::TextAlign::Center;
    bool wrap = true;
    void Draw(platform::Renderer& renderer) const override;
};

} // namespace engine
