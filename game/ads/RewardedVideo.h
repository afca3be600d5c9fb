#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "platform/Platform.h"

#include <array>
#include <string>

namespace Wobblewit {

/// The rewarded video that refills the hint stock. It uses the network's one rewarded-video
/// object, taken before the first frame, and listens to its events until it is destroyed.
class RewardedVideo : public engine::Behaviour, public engine::SingleInstance<RewardedVideo> {
  public:
    bool IsLoaded() const;
    /// Shows the video if one is ready.
    void Show();
    /// Requests a new video.
    void Reload();

    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    /// The network that holds the shared video; null before the first frame.
    platform::AdNetwork* rewardBasedVideo = nullptr;
    std::string adUnitId;
    std::array<base::Subscription, 3> handlers_;
};

} // namespace Wobblewit
