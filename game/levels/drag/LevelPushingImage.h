#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace Wobblewit {

class LevelPushing;

/// On the rock of "Pushing": tells the level whether a finger is on the rock. A finger that
/// presses on it or slides onto it presses it; lifting or sliding off lets go.
class LevelPushingImage : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
  public:
    LevelPushing* levelPushing = nullptr;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

  private:
    void SetDown(bool down);
};

} // namespace Wobblewit
