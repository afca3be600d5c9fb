#pragma once

// The drag-to-place levels, played in the real game scene: the finger picks an item up and
// lets it go at a point of the level's board, through the real input path.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

#include <string>

namespace levels_test {

class DragLevelTest : public TapLevelTest {
  protected:
    /// The path of an object on the board of level n.
    static std::string OnBoard(int n, const std::string& name) { return In(n, "Papan/" + name); }

    /// The screen pixel of a point of level n's board.
    harness::Vec2 BoardPoint(int n, harness::Vec2 at) {
        return h.ScreenPointIn(h.Get(In(n, "Papan")), at);
    }

    /// Picks the item up at its centre and lets it go at a point of the board.
    void DropAt(int n, const std::string& item, harness::Vec2 at) {
        h.DragTo(OnBoard(n, item), BoardPoint(n, at));
    }

    /// The item's place on the board.
    harness::Vec2 PlaceOf(int n, const std::string& item) {
        return h.Get(OnBoard(n, item)).transform().AnchoredPosition();
    }

    /// Close enough to be the same place on the board.
    static bool Near(harness::Vec2 a, harness::Vec2 b) { return (a - b).Length() < 0.01f; }
};

} // namespace levels_test
