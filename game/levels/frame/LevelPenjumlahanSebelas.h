#pragma once

#include "base/Math.h"
#include "engine/Transform.h"
#include "game/progression/Level.h"

#include <vector>

namespace Wobblewit {

/// "Penjumlahan Sebelas": two numbers that make 11 go into the two slots. The 7 lies among the
/// pieces below; the 4 is the one in the level label of the corner.
class LevelPenjumlahanSebelas : public Level {
  public:
    /// The number pieces; pieces 3 and 6 are the answer.
    std::vector<engine::Transform*> bilangan;

    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    /// Puts piece i into a slot, sending home the piece that was there before.
    void TakeSlot(int i, base::Vec2 snap, int& answer);
    bool Answered() const;

    std::vector<base::Vec2> defaultPos;
    int answer1 = kNone;
    int answer2 = kNone;

    static constexpr int kNone = 99;
};

} // namespace Wobblewit
