#pragma once

#include "BannerPlacement.h"
#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "game/content/AdSettings.h"

namespace Wobblewit {

/// The medium rectangle in the centre of the screen: on most success panels, where the game
/// screen shows it, and on the chapter screen, where it shows while its object is active.
class RectangleBanner : public engine::Behaviour, public engine::SingleInstance<RectangleBanner> {
  public:
    void ShowAd();
    void HideAd();
    bool IsShowing() const { return bannerView.IsShowing(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    BannerPlacement bannerView{engine::AdSize::MediumRectangle, engine::AdPosition::Center,
                               AdSettings::rectangleUnitId};
};

} // namespace Wobblewit
