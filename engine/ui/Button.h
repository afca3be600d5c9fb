#pragma once

#include "../../base/Signal.h"
#include "../Behaviour.h"
#include "Graphic.h"
#include "PointerHandlers.h"

namespace engine {

/// A tappable control: its click stream delivers taps while it accepts them. Its picture
/// (the image on its own object unless another is set) is tinted while pressed or disabled.
class Button : public Behaviour,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
  public:
    static constexpr base::Color kPressedTint{200, 200, 200, 255};
    static constexpr base::Color kDisabledTint{200, 200, 200, 128};

    base::ClickStream& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool accepts);
    Graphic* targetGraphic = nullptr;

    /// Delivers a click as a tap would, if the button accepts taps.
    void Click();

    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void ApplyTint();
    Graphic* Target();

    base::ClickStream onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool over_ = false;
};

} // namespace engine
