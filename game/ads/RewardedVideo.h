#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

namespace Wobblewit {

/// The video that refills the hints. Until the ad network is wired no video ever loads by
/// itself; `loaded` stands in for the network's ready state.
class RewardedVideo : public engine::Behaviour, public engine::SingleInstance<RewardedVideo> {
  public:
    bool IsLoaded() const { return loaded; }
    /// Shows the video if one is ready; a shown video is used up.
    void Show();
    void Reload();
    int ShowCount() const { return shows_; }

    bool loaded = false;

  private:
    int shows_ = 0;
};

} // namespace Wobblewit
