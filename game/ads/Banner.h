#pragma once

#include "BannerPlacement.h"
#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "game/content/AdSettings.h"

namespace Wobblewit {

/// The standard banner at the bottom of the game screen. It lives while its object is
/// active; the game screen shows and hides it.
class Banner : public engine::Behaviour, public engine::SingleInstance<Banner> {
  public:
    void ShowAd();
    void HideAd();
    bool IsShowing() const { return bannerView.IsShowing(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    BannerPlacement bannerView{engine::AdSize::Banner, engine::AdPosition::Bottom,
                               AdSettings::bannerUnitId};
};

} // namespace Wobblewit
