#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <cstdint>

namespace Wobblewit {

/// Tints the game screen's background picture with one of seven pastel colours, drawn
/// afresh at every change of level, and hides it on the level that brings its own scenery.
class BackgroundView : public engine::Behaviour {
  public:
    /// The background picture to tint; on another object than this view.
    engine::Image* backgroundImg = nullptr;

    /// Tints the background with a random row of the colour table.
    void ChangeColor();

  protected:
    void Start() override;

  private:
    void ShowLevel(int level);

    /// Rows of red, green, blue, alpha.
    std::array<std::array<std::uint8_t, 4>, 7> backgroundColor{{
        {204, 167, 201, 255},
        {193, 197, 137, 255},
        {137, 197, 197, 255},
        {168, 204, 167, 255},
        {204, 191, 167, 255},
        {197, 140, 137, 255},
        {137, 143, 197, 255},
    }};
};

} // namespace Wobblewit
