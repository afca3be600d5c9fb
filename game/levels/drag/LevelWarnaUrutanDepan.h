#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Warna Urutan Depan": red, blue, green, yellow, tapped in order. Only three colours show:
/// the green button lies on top of the yellow one and has to be dragged aside.
class LevelWarnaUrutanDepan : public Level {
  public:
    /// The green button, which the finger can also drag; at home it covers the yellow one.
    engine::Transform* green = nullptr;
    engine::Button* redBtn = nullptr;
    engine::Button* greenBtn = nullptr;
    engine::Button* blueBtn = nullptr;
    engine::Button* yellowBtn = nullptr;
    /// The friend wondering where the fourth colour went, and his words.
    engine::GameObject* redGmb = nullptr;
    engine::GameObject* greenGmb = nullptr;
    /// The friend once the yellow button has come to light.
    engine::GameObject* yellowGmb = nullptr;

    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    void ResetColor();
    /// A colour tapped in its turn moves the count on; out of turn it costs a life.
    void Advance(int turn);
    void Wrong();
    void TapGreen();

    int answerCount = 0;
};

} // namespace Wobblewit
