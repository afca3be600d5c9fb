#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

namespace Wobblewit {

/// The standard banner at the bottom of the game screen. Until the ad network is wired it
/// only remembers whether the game screen wants it shown.
class Banner : public engine::Behaviour, public engine::SingleInstance<Banner> {
  public:
    void ShowAd();
    void HideAd();
    bool IsShowing() const { return showing_; }

  private:
    bool showing_ = false;
};

} // namespace Wobblewit
