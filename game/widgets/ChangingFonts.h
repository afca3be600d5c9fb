#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace Wobblewit {

/// Cycles the label on its object through three fonts: tulisan3 at once, then tulisan1,
/// tulisan2, tulisan3, ... each for 0.175 s.
class ChangingFonts : public engine::Behaviour {
  public:
    platform::Font tulisan1;
    platform::Font tulisan2;
    platform::Font tulisan3;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence CycleCor();
    void Show(const platform::Font& font);

    engine::SequenceId cor;
    engine::Text* text = nullptr;
};

} // namespace Wobblewit
