#pragma once

// What the drag-to-place levels share: a board in the level's own units placed on the play
// area, drop boxes tested strictly, and items the finger can pick up.

#include "base/Math.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <string>
#include <string_view>

namespace Wobblewit::DragBoard {

/// A drop box in board units. A point on an edge is outside.
struct Box {
    float left, right, bottom, top;

    constexpr bool Contains(base::Vec2 p) const {
        return left < p.x && p.x < right && bottom < p.y && p.y < top;
    }
    constexpr base::Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr base::Vec2 Size() const { return {right - left, top - bottom}; }
};

/// The board "Papan": the level's own units, `scale` canvas units each, moved by `offset`
/// from the centre of the play area, drawn above the question.
engine::GameObject& Board(engine::GameObject& level, float scale, base::Vec2 offset);

/// Where an item lies on its board, to a hundredth of a unit: the way from the finger through
/// the screen's pixels leaves float dust that must not carry a drop on an edge inside.
base::Vec2 PlaceOf(const engine::Transform& item);

/// True while the item's centre lies in the band of the screen the level has to itself. An
/// item left outside it would sit under the game's bars or off the level's frame, out of reach.
bool WithinReach(const engine::Transform& item);

/// An emoji the finger can pick up (its picture takes taps), wobbling.
engine::GameObject& DraggableEmoji(engine::GameObject& board, std::string name,
                                   std::string_view glyph, base::Vec2 at, float size);

/// A word or number the finger can pick up: a label whose whole rect takes taps.
engine::GameObject& DraggableText(engine::GameObject& board, std::string name, std::string text,
                                  base::Vec2 at, base::Vec2 size, float fontSize);

/// A drop box drawn as a pale tray exactly over its bounds.
engine::GameObject& Tray(engine::GameObject& board, std::string name, const Box& box,
                         base::Color color);

} // namespace Wobblewit::DragBoard
