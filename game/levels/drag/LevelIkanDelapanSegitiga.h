#pragma once

#include "engine/Transform.h"
#include "engine/Tween.h"
#include "game/progression/Level.h"

#include <array>

namespace Wobblewit {

/// "Ikan Delapan Segitiga": a fish, an eight and a triangle, made of the numbers below. Each
/// pair of twins goes into its box, where the second one turns into its mirror image: two 2s
/// make a fish, two 3s an 8, two 7s a triangle.
class LevelIkanDelapanSegitiga : public Level {
  public:
    /// The two 2s, for the fish on the left.
    engine::Transform* item2_1 = nullptr;
    engine::Transform* item2_2 = nullptr;
    /// The two 3s, for the eight in the middle.
    engine::Transform* item3_1 = nullptr;
    engine::Transform* item3_2 = nullptr;
    /// The two 7s, for the triangle on the right.
    engine::Transform* item7_1 = nullptr;
    engine::Transform* item7_2 = nullptr;

    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    bool CheckBox(const engine::Transform* trf, float xLeft, float xRight, float yTop,
                  float yBottom) const;
    /// Both twins in their box: they slide together and the second one turns round.
    engine::TweenHandle JoinPair(int pair);
    void SendHomeWhatIsOutOfReach();
    std::array<engine::Transform*, 6> Items() const;

    std::array<bool, 3> corrects{};
    int activations = 0;
};

} // namespace Wobblewit
