#pragma once

// Bang Tigor, the burly man of "Bang Tigor" and "Tendang Anu", drawn from shapes and an emoji
// face. The figure is about 280 x 470 units, its centre at the node's origin, feet at -235.

#include "Characters.h"
#include "base/Math.h"
#include "engine/GameObject.h"

#include <string>
#include <string_view>

namespace Wobblewit::BangTigorPicture {

/// Where his anu is, in the figure's own units.
constexpr base::Vec2 kAnuAt{0, -92};
constexpr float kFeetY = -235;

/// Bang Tigor standing, in his tiger vest, with `face` for a head.
engine::GameObject& Draw(engine::GameObject& parent, std::string name, base::Vec2 position,
                         std::string_view face = Characters::kBangTigor);

/// Bang Tigor flat on his back (head to the left), dizzy stars over his face; the figure's
/// centre at `position`.
engine::GameObject& DrawFallen(engine::GameObject& parent, std::string name, base::Vec2 position);

/// His name card, on the floor below where his feet stand at `x`; it takes no taps.
engine::GameObject& NameUnder(engine::GameObject& parent, float x, float floorY);

/// A clear patch over part of a figure that takes taps, for a button's hit area.
engine::GameObject& HitPatch(engine::GameObject& parent, std::string name, base::Vec2 position,
                             base::Vec2 size);

} // namespace Wobblewit::BangTigorPicture
