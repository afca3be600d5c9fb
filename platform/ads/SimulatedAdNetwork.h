#pragma once

// An advertising network that behaves like a mobile ad SDK without one: requests fill after a
// short delay on the main thread (or never, or fail, as set), banners are drawn in their
// places, and the interstitial and the rewarded video take the whole screen until closed.
// A real SDK's adapter can take its place behind the same interface.

#include "AdFill.h"
#include "platform/Platform.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

enum class AdKind { Banner, Rectangle, Interstitial, RewardedVideo };

class SimulatedAdNetwork : public AdNetwork {
  public:
    struct Timing {
        double loadDelay = 0.5;   ///< from a request to its answer
        double closeDelay = 1.5;  ///< until the interstitial's close button shows
        double videoLength = 5.0; ///< the rewarded video's countdown
    };

    /// One ad request as the network received it.
    struct Request {
        AdKind kind = AdKind::Banner;
        std::string unitId;
        std::vector<std::string> keywords;
        double time = 0; ///< the network's clock when it came in
        std::string language;
    };

    explicit SimulatedAdNetwork(AdFill fill = AdFill::Always());

    /// Applies to requests made from now on; those already waiting keep their answer.
    void SetFill(AdFill fill) { fill_ = std::move(fill); }
    const AdFill& fill() const { return fill_; }

    Timing timing;
    AdReward reward{3, "bantuan"};
    /// Where the network writes its own few lines (failures nobody else hears of).
    std::function<void(const std::string&)> log;

    const std::vector<Request>& requests() const { return requests_; }
    int RequestCount(AdKind kind) const;
    double now() const { return now_; }
    /// A banner of that size is loaded and shown.
    bool IsBannerOnScreen(AdSize size) const;
    /// Banners made and not yet destroyed.
    int LiveBannerCount() const { return static_cast<int>(banners_.size()); }
    /// The full-screen advert that is up, if any.
    std::optional<AdKind> fullScreen() const;
    /// The full-screen advert's close button, once it can be pressed.
    std::optional<base::Rect> CloseButton(base::Vec2 screen) const;
    /// What is left of the rewarded video's countdown; 0 when none plays.
    double VideoSecondsLeft() const;

    AdHandle CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void LoadBanner(AdHandle banner, const AdRequest& request) override;
    void ShowBanner(AdHandle banner) override;
    void HideBanner(AdHandle banner) override;
    void DestroyBanner(AdHandle banner) override;

    AdHandle CreateInterstitial(const std::string& unitId) override;
    void LoadInterstitial(AdHandle interstitial, const AdRequest& request) override;
    bool IsInterstitialLoaded(AdHandle interstitial) const override;
    void ShowInterstitial(AdHandle interstitial) override;
    void DestroyInterstitial(AdHandle interstitial) override;

    void LoadRewardedVideo(const AdRequest& request, const std::string& unitId) override;
    bool IsRewardedVideoLoaded() const override { return videoLoaded_; }
    void ShowRewardedVideo() override;
    RewardedVideoEvents& rewardedVideoEvents() override { return videoEvents_; }

    void Update(double dt, base::Vec2 screenSize, InputFrame& frame) override;
    void Draw(Renderer& renderer) const override;
    bool IsModal() const override { return showing_.has_value(); }
    std::vector<AdOnScreen> OnScreen(base::Vec2 screenSize) const override;

  private:
    struct BannerAd {
        std::string unitId;
        AdSize size = AdSize::Banner;
        AdPosition position = AdPosition::Bottom;
        bool shown = true, loaded = false;
        std::string language; ///< of the last request for it
    };
    struct InterstitialAd {
        std::string unitId;
        bool loaded = false;
        std::string language;
    };
    struct PendingLoad {
        AdKind kind = AdKind::Banner;
        AdHandle target = 0; ///< 0 for the rewarded video
        double due = 0;
        AdFill fill;
    };
    struct FullScreenAd {
        AdKind kind = AdKind::Interstitial;
        double shownFor = 0;
        bool rewarded = false;
        std::string language;
    };
    using Events = std::vector<std::function<void()>>;

    void Enqueue(AdKind kind, AdHandle target, const std::string& unitId, const AdRequest& request);
    void FinishDueLoads(Events& events);
    void Finish(const PendingLoad& load, Events& events);
    void RunFullScreen(double dt, base::Vec2 screen, InputFrame& frame, Events& events);
    bool TakeClosePress(base::Vec2 screen, InputFrame& frame) const;
    void Note(const std::string& line) const;

    AdFill fill_;
    double now_ = 0;
    AdHandle nextHandle_ = 1;
    std::map<AdHandle, BannerAd> banners_;
    std::map<AdHandle, InterstitialAd> interstitials_;
    std::string videoUnitId_;
    std::string videoLanguage_;
    bool videoLoaded_ = false;
    RewardedVideoEvents videoEvents_;
    std::vector<PendingLoad> pending_;
    std::vector<Request> requests_;
    std::optional<FullScreenAd> showing_;
};

} // namespace platform::ads
