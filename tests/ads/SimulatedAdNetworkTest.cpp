// The simulated ad network on its own: its fill setting, its timing and its screen.

#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/ads/AdLayout.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace ads_test {
namespace {

using platform::ads::AdFill;
using platform::ads::AdKind;
using platform::ads::SimulatedAdNetwork;

// Drives the simulated network directly, with no game around it. The tests create or request an
// advert, then push time through Update, because loads and closing depend on the seconds passed
// in. Update also takes the input frame and strips from it what a modal advert uses up, so the
// tests look at both the network and the frame afterwards. Update and the close button's position
// are both given the same screen size.
constexpr base::Vec2 kScreen{1080, 1920};

// An empty mode means the text must be refused, and the message is then not looked at. For always
// and never the message must be empty.
struct ParseCase {
    const char* text;
    std::optional<AdFill::Mode> mode;
    const char* message = "";
};

TEST(AdFillTest, ReadsTheCommandLineForms) {
    // A missing message, with or without the colon, falls back to "No fill". "Always" and
    // "failing" are refused, so case counts and a word that merely begins with "fail" is not
    // enough.
    const ParseCase cases[] = {
        {"always", AdFill::Mode::Always},
        {"never", AdFill::Mode::Never},
        {"fail:Network error", AdFill::Mode::Fail, "Network error"},
        {"fail", AdFill::Mode::Fail, "No fill"},
        {"fail:", AdFill::Mode::Fail, "No fill"},
        {"", std::nullopt},
        {"Always", std::nullopt},
        {"failing", std::nullopt},
        {"sometimes", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        const auto fill = AdFill::Parse(c.text);
        // Once presence is known to agree, a filled result guarantees that c.mode can be
        // dereferenced below.
        ASSERT_EQ(fill.has_value(), c.mode.has_value()) << c.text;
        if (!fill) continue;
        EXPECT_EQ(fill->mode, *c.mode) << c.text;
        EXPECT_EQ(fill->message, c.message) << c.text;
    }
}

// The frame is a copy, so what Update strips from it is lost to the caller. Tests that check the
// leftover input call Update themselves.
void Advance(SimulatedAdNetwork& network, double seconds, platform::InputFrame frame = {}) {
    network.Update(seconds, kScreen, frame);
}

TEST(SimulatedAdNetworkTest, LoadsAnswerAfterTheirDelayNeverInsideTheCall) {
    SimulatedAdNetwork network;
    const platform::AdHandle interstitial = network.CreateInterstitial("unit");
    network.LoadInterstitial(interstitial, {{"game"}});
    network.LoadRewardedVideo({{"game"}}, "video");
    EXPECT_FALSE(network.IsInterstitialLoaded(interstitial));
    EXPECT_FALSE(network.IsRewardedVideoLoaded());
    // 0.4 s is too early and 0.4 + 0.1 = 0.5 s is enough, which puts the interstitial's delay
    // between the two.
    Advance(network, 0.4);
    EXPECT_FALSE(network.IsInterstitialLoaded(interstitial));
    Advance(network, 0.1);
    EXPECT_TRUE(network.IsInterstitialLoaded(interstitial));
    EXPECT_TRUE(network.IsRewardedVideoLoaded());

    network.SetFill(AdFill::Never());
    network.LoadRewardedVideo({{"game"}}, "video");
    // The video loaded before the fill changed is still ready after a minute of silence.
    Advance(network, 60);
    EXPECT_TRUE(network.IsRewardedVideoLoaded()) << "an unanswered request takes nothing away";
}

TEST(SimulatedAdNetworkTest, BannerHidesAndShowsWithoutARequestAndDestroyReleasesIt) {
    SimulatedAdNetwork network;
    const platform::AdHandle banner =
        network.CreateBanner("unit", platform::AdSize::Banner, platform::AdPosition::Bottom);
    network.LoadBanner(banner, {{"game"}});
    Advance(network, 0.5);
    EXPECT_TRUE(network.IsBannerOnScreen(platform::AdSize::Banner));
    network.HideBanner(banner);
    EXPECT_FALSE(network.IsBannerOnScreen(platform::AdSize::Banner));
    network.ShowBanner(banner);
    EXPECT_TRUE(network.IsBannerOnScreen(platform::AdSize::Banner));
    // The only request is the first load; hiding and showing reuse the advert already there.
    EXPECT_EQ(network.requests().size(), 1u);

    network.DestroyBanner(banner);
    // Showing a destroyed handle must neither fail nor bring the banner back.
    network.ShowBanner(banner);
    EXPECT_FALSE(network.IsBannerOnScreen(platform::AdSize::Banner));
    platform::headless::HeadlessRenderer renderer;
    // The recording renderer confirms that nothing is drawn either, beyond what the on-screen
    // query reports.
    network.Draw(renderer);
    EXPECT_TRUE(renderer.quads.empty());
}

TEST(SimulatedAdNetworkTest, InterstitialTakesEveryInputAndTheBackKeyClosesItOnceItMay) {
    SimulatedAdNetwork network;
    const platform::AdHandle interstitial = network.CreateInterstitial("unit");
    network.LoadInterstitial(interstitial, {{"game"}});
    Advance(network, 0.5);
    network.ShowInterstitial(interstitial);
    ASSERT_TRUE(network.IsModal());
    EXPECT_FALSE(network.IsInterstitialLoaded(interstitial)) << "a shown advert is used up";

    platform::InputFrame frame;
    frame.backPressed = true;
    frame.pointerEvents = {{platform::PointerEdge::Down, {10, 10}},
                           {platform::PointerEdge::Up, {10, 10}}};
    // Only 0.1 s after the advert opened the back key is too early to close it, yet the key and
    // both pointer events are still taken from the game.
    network.Update(0.1, kScreen, frame);
    EXPECT_TRUE(network.IsModal());
    EXPECT_FALSE(frame.backPressed);
    EXPECT_TRUE(frame.pointerEvents.empty());

    Advance(network, network.timing.closeDelay);
    // The previous Update cleared the flag, so the key has to be pressed again. By now closeDelay
    // + 0.1 s have passed since the advert was shown.
    frame.backPressed = true;
    network.Update(0.1, kScreen, frame);
    EXPECT_FALSE(network.IsModal());
    EXPECT_FALSE(frame.backPressed) << "the back key that closed it is not the game's";
}

TEST(SimulatedAdNetworkTest, VideoRaisesRewardedAtTheEndThenClosedWhenClosed) {
    SimulatedAdNetwork network;
    std::vector<std::string> events;
    auto& signals = network.rewardedVideoEvents();
    auto rewarded = signals.rewarded.Subscribe([&](const platform::AdReward& r) {
        // The cast drops any fraction, so an amount of 3 is logged as "rewarded 3 bantuan".
        events.push_back("rewarded " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    });
    auto closed = signals.closed.Subscribe([&] { events.push_back("closed"); });
    network.LoadRewardedVideo({{"game"}}, "video");
    Advance(network, 0.5);
    network.ShowRewardedVideo();
    // Stops 0.1 s short of the end, where nothing may be raised yet. The next 0.1 s brings the
    // reward alone; closed waits for the tap.
    Advance(network, network.timing.videoLength - 0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(network.VideoSecondsLeft(), 0);
    Advance(network, 0.1);
    EXPECT_EQ(events, std::vector<std::string>{"rewarded 3 bantuan"});
    platform::InputFrame tap;
    // The button is looked up after the video has ended and for the same screen size that Update
    // gets, so the tap lands on it.
    const base::Vec2 close = network.CloseButton(kScreen)->Center();
    // Down and up in one frame at the same point make a complete tap.
    tap.pointerEvents = {{platform::PointerEdge::Down, close}, {platform::PointerEdge::Up, close}};
    network.Update(0.016, kScreen, tap);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded 3 bantuan", "closed"}));
    EXPECT_FALSE(network.IsModal());
}

} // namespace
} // namespace ads_test
