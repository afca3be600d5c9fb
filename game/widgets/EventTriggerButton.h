#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace Fernhollow {

/// Press feedback for a button: it shrinks while the finger holds it, grows back when the
/// finger slides off, and snaps back with a shake when released over it.
class EventTriggerButton : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    void CaptureNormalScale();
    /// Sets the scale at once, stops running tweens and tweens towards `to` over 0.3 s.
    void TweenFrom(float from, float to);

    bool isDown = false;
    bool isEnter = false;
    float scaleFix = 1.0f;
    float scaleDown = 0.7f;
    bool captured_ = false;
};

} // namespace Fernhollow
