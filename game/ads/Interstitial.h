#pragma once

#include "engine/Behaviour.h"
#include "engine/Sequence.h"
#include "engine/SingleInstance.h"
#include "platform/Platform.h"

namespace Wobblewit {

/// The full-screen advert between levels, at most once every 180 seconds. One interstitial
/// object is made before the first frame and loaded again for every later request.
class Interstitial : public engine::Behaviour, public engine::SingleInstance<Interstitial> {
  public:
    static constexpr float kReloadDelay = 180;

    /// Shows the interstitial when one is loaded and none was shown in the last 180 s.
    void Show();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Sequence ReloadCor();
    void Load();

    platform::AdHandle interstitial = 0;
    /// From a show until the next request 180 s later.
    bool isLoadingAd = false;
};

} // namespace Wobblewit
