// The rewarded video behind the hint button, with no hint left.

#include "AdPlacementsFixture.h"

namespace ads_test {
namespace {

// How long the video is watched before it is closed, and whether that earns the reward.
struct WatchCase {
    const char* name;
    double watchSeconds;
    bool rewarded;
};

class WatchVideoTest : public AdPlacementsTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchVideoTest, OnlyAVideoWatchedToTheEndRefillsTheHints) {
    // With no hints stored, the hint button offers the video instead of opening the hint.
    StartWith(2, AdFill::Always(), 0);
    ASSERT_FALSE(HintBadgeShown());
    ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
    ASSERT_EQ(ads().fullScreen(), AdKind::RewardedVideo);
    EXPECT_FALSE(Shown("Bantuan"));
    // Two seconds are enough for the close button but not for the reward; 5.5 seconds run past the
    // end of the video.
    h.Seconds(GetParam().watchSeconds);
    ASSERT_TRUE(h.TapAdClose());
    EXPECT_FALSE(ads().fullScreen());

    EXPECT_EQ(LogLines(kClosedLine), 1);
    EXPECT_EQ(LogLines(kFailedLine), 0);
    if (GetParam().rewarded) {
        ASSERT_EQ(LogLines(kRewardedLine), 1);
        // The reward has to be logged before the close. Searching for the first match is enough,
        // because the counts above have already shown that each line occurs once.
        EXPECT_LT(std::find(h.Log().begin(), h.Log().end(), kRewardedLine),
                  std::find(h.Log().begin(), h.Log().end(), kClosedLine));
        EXPECT_TRUE(HintBadgeShown());
        EXPECT_EQ(HintCount(), "3");
        // The refill must reach the saved values too, not just the counter on the screen, or it
        // would be lost at the next launch.
        EXPECT_EQ(h.platform().storage.values[Persistence::bantuanKey], 3);
        EXPECT_FALSE(Shown("Bantuan")) << "the player presses the hint button again";
    } else {
        // The shorter prefix catches a reward line of any amount, not only the one for 3.
        EXPECT_EQ(LogLines("HandleRewardBasedVideoRewarded"), 0);
        EXPECT_EQ(Persistence::bantuan.Value(), 0);
        EXPECT_TRUE(Shown("BottomBar/BantuanButton/Video"));
    }
    // The one request is the load made when the scene started.
    EXPECT_EQ(ads().RequestCount(AdKind::RewardedVideo), 1) << "no reload when it closes";
}

INSTANTIATE_TEST_SUITE_P(Ads, WatchVideoTest,
                         ::testing::Values(WatchCase{"ClosedEarly", 2, false},
                                           WatchCase{"WatchedToTheEnd", 5.5, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A failed load is not repeated by waiting or by pressing the button. The next continue makes the
// second request, which can then be filled.
TEST_F(AdPlacementsTest, FailedVideoIsLoggedAndTheHintButtonDoesNothingUntilAContinueLoadsOne) {
    StartWith(2, AdFill::Failing("No fill"), 0);
    EXPECT_EQ(LogLines(kFailedLine + "No fill"), 1);
    // Drops the sounds of the start, so that the count below covers the button press alone.
    h.ClearSounds();
    ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
    EXPECT_EQ(h.Sounds().size(), 1u) << "only the tap sounds";
    EXPECT_FALSE(ads().fullScreen());
    EXPECT_FALSE(Shown("Bantuan"));
    h.Seconds(5);
    EXPECT_EQ(ads().RequestCount(AdKind::RewardedVideo), 1) << "no retry after a failure";

    // A new fill does not revive the failed request; it takes effect with the request that the
    // continue makes.
    ads().SetFill(AdFill::Always());
    WinAndContinue();
    EXPECT_EQ(ads().RequestCount(AdKind::RewardedVideo), 2);
    // Lets the half second pass that a load needs to be answered.
    h.Seconds(0.6);
    ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
    EXPECT_EQ(ads().fullScreen(), AdKind::RewardedVideo);
}

// The video object lives on with the app; a placement of an unloaded scene must not hear it,
// and the banners of that scene are gone.
TEST_F(AdPlacementsTest, VideoEventsReachOnlyThePlacementOfTheLoadedScene) {
    StartWith(2, AdFill::Failing("offline"));
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    ASSERT_TRUE(Tap("Pause/Panel/Balik"));
    // The scene change is carried out by the frame, so the new scene can be checked only after it.
    h.Frames(1);
    ASSERT_EQ(h.scene().name(), "Menu");
    EXPECT_EQ(ads().LiveBannerCount(), 0) << "the game scene's banners left with it";
    StartAt(2);
    h.Seconds(1);
    // Each of the two loads of the game scene fails once, which makes two lines. If the first
    // scene's placement were still listening, it would log the second failure as well and the
    // count would be 3.
    EXPECT_EQ(LogLines(kFailedLine + "offline"), 2);
}

} // namespace
} // namespace ads_test
