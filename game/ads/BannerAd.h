#pragma once

#include "BannerPlacement.h"
#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "game/content/AdSettings.h"

namespace Wobblewit {

/// The two banner placements of the game: the standard banner at the bottom and the medium
/// rectangle in the centre.
enum class BannerKind { Bottom, Rectangle };

/// A banner placement of one kind: its banner lives while its object is active (made and
/// requested when it is switched on, hidden and destroyed when it is switched off); the screen
/// it belongs to shows and hides it. `Banner` and `RectangleBanner` name the two kinds.
template <BannerKind kind>
class BannerAd : public engine::Behaviour, public engine::SingleInstance<BannerAd<kind>> {
  public:
    void ShowAd() { bannerView.Show(); }
    void HideAd() { bannerView.Hide(); }
    bool IsShowing() const { return bannerView.IsShowing(); }

  protected:
    void OnEnable() override { bannerView.CreateAndLoad(); }
    void OnDisable() override { bannerView.Destroy(); }

  private:
    static constexpr bool kBottom = kind == BannerKind::Bottom;
    BannerPlacement bannerView{
        kBottom ? platform::AdSize::Banner : platform::AdSize::MediumRectangle,
        kBottom ? platform::AdPosition::Bottom : platform::AdPosition::Center,
        kBottom ? AdSettings::bannerUnitId : AdSettings::rectangleUnitId};
};

} // namespace Wobblewit
