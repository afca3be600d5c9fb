#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

namespace Wobblewit {

/// The medium rectangle in the centre of most success panels. Until the ad network is wired
/// it only remembers whether the game screen wants it shown.
class RectangleBanner : public engine::Behaviour, public engine::SingleInstance<RectangleBanner> {
  public:
    void ShowAd();
    void HideAd();
    bool IsShowing() const { return showing_; }

  private:
    bool showing_ = false;
};

} // namespace Wobblewit
