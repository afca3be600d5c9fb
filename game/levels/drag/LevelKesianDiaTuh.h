#pragma once

#include "engine/Transform.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Kesian Dia Tuh": the heart goes to the lonely one, who sits small in a box far down in the
/// left corner; the couple in the middle, where the heart seems to belong, are taken.
class LevelKesianDiaTuh : public Level {
  public:
    /// The heart the player drags.
    engine::Transform* heartTrf = nullptr;
    /// The couple's answer, shown in the middle while the heart is carried.
    engine::Transform* heartImageTrf = nullptr;

    void BeginDragItem() override;
    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    void ShowAnswer(bool shown);
};

} // namespace Wobblewit
