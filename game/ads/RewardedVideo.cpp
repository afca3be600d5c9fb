/*
 * Bridges the ad network's shared rewarded video and the game. Start subscribes to its events and
 * requests a video, Show plays it once loaded, and the rewarded event is passed to the UI
 * presenter. Without a network the pointer stays null, and showing and loading quietly do nothing.
 * After the first request, Reload is left to callers.
 */
#include "RewardedVideo.h"

#include "AdService.h"
#include "game/gamescreen/UIPresenters.h"

#include <charconv>

namespace Wobblewit {

namespace {

/// A double in its shortest decimal form: 10 reads "10", 2.5 reads "2.5".
std::string DecimalText(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the written range.
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

void RewardedVideo::Start() {
    adUnitId = AdSettings::rewardedVideoUnitId;
    rewardBasedVideo = AdService::Network();
    if (!rewardBasedVideo) return;
    platform::RewardedVideoEvents& events = rewardBasedVideo->rewardedVideoEvents();
    // The lambdas capture this, so the subscriptions are kept for OnDestroy to end.
    handlers_ = {
        events.failedToLoad.Subscribe(
            [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); }),
        events.closed.Subscribe([this] { HandleRewardBasedVideoClosed(); }),
        events.rewarded.Subscribe(
            [this](const platform::AdReward& reward) { HandleRewardBasedVideoRewarded(reward); }),
    };
    // Requested after subscribing, so that even an immediate failure is heard.
    Reload();
}

// The video object outlives the scene; its events must not reach a placement that is gone.
void RewardedVideo::OnDestroy() {
    for (base::Subscription& handler : handlers_)
        handler.Unsubscribe();
    rewardBasedVideo = nullptr;
}

bool RewardedVideo::IsLoaded() const {
    return rewardBasedVideo && rewardBasedVideo->IsRewardedVideoLoaded();
}

void RewardedVideo::Show() {
    if (IsLoaded()) rewardBasedVideo->ShowRewardedVideo();
}

void RewardedVideo::Reload() {
    if (rewardBasedVideo) rewardBasedVideo->LoadRewardedVideo(AdService::BuildRequest(), adUnitId);
}

// No retry here: the next continue without a video ready asks again.
void RewardedVideo::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " +
                       message);
}

// Closing alone gives nothing; the reward has its own event.
void RewardedVideo::HandleRewardBasedVideoClosed() {
    engine::Debug::Log("HandleRewardBasedVideoClosed event received");
}

void RewardedVideo::HandleRewardBasedVideoRewarded(const platform::AdReward& reward) {
    engine::Debug::Log("HandleRewardBasedVideoRewarded event received for " +
                       DecimalText(reward.amount) + " " + reward.type);
    // The amount is only logged; the presenter, if one exists, is told just that the video
    // finished.
    if (UIPresenters* presenter = UIPresenters::Instance()) presenter->FinishedRewardedVideo();
}

} // namespace Wobblewit
