// The banners, the interstitial and their requests, played through the game screen.

#include "AdPlacementsFixture.h"
#include "game/content/AdSettings.h"
#include "platform/ads/AdLayout.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ads_test {
namespace {

// Comparing whole maps catches a missing kind, a wrong unit and a repeated request alike, since
// each kind must hold exactly one unit after the first second.
TEST_F(AdPlacementsTest, EveryPlacementRequestsWithItsUnitAndTheKeywordGame) {
    StartWith(2);
    std::map<AdKind, std::vector<std::string>> unitsByKind;
    for (const auto& request : ads().requests()) {
        EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
        unitsByKind[request.kind].push_back(request.unitId);
    }
    const std::map<AdKind, std::vector<std::string>> expected{
        {AdKind::Banner, {AdSettings::bannerUnitId}},
        {AdKind::Rectangle, {AdSettings::rectangleUnitId}},
        {AdKind::Interstitial, {AdSettings::interstitialUnitId}},
        {AdKind::RewardedVideo, {AdSettings::rewardedVideoUnitId}},
    };
    EXPECT_EQ(unitsByKind, expected);
}

// A level to win and the banner expected beside its win panel.
struct SwapCase {
    int level;
    bool rectangleOnWin; ///< false on the levels with a promotion
};

class BannerSwapTest : public AdPlacementsTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(BannerSwapTest, BannersSwapOnAWinAndBackOnContinueWithoutNewRequests) {
    StartWith(GetParam().level);
    EXPECT_TRUE(ads().IsBannerOnScreen(platform::AdSize::Banner));
    EXPECT_FALSE(ads().IsBannerOnScreen(platform::AdSize::MediumRectangle));
    // Counted once the start's own requests are out, so any growth by the end comes from the win
    // or the continue.
    const size_t requests = ads().requests().size();

    ASSERT_TRUE(TapAnswer(true));
    h.Seconds(0.8);
    const bool rectangle = GetParam().rectangleOnWin;
    EXPECT_EQ(ads().IsBannerOnScreen(platform::AdSize::MediumRectangle), rectangle);
    // Exactly one of the two is up: on level 20 the bottom banner stays through the win, on level
    // 21 the rectangle takes its place.
    EXPECT_EQ(ads().IsBannerOnScreen(platform::AdSize::Banner), !rectangle);

    ASSERT_TRUE(Tap("Win/Panel/Lanjut"));
    // Continue can bring up an interstitial, which has to be closed before the banners are looked
    // at. Its close button takes a moment to appear, hence the two seconds.
    if (ads().fullScreen()) {
        h.Seconds(2);
        ASSERT_TRUE(h.TapAdClose());
    }
    EXPECT_TRUE(ads().IsBannerOnScreen(platform::AdSize::Banner));
    EXPECT_FALSE(ads().IsBannerOnScreen(platform::AdSize::MediumRectangle));
    EXPECT_EQ(ads().RequestCount(AdKind::Banner), 1);
    EXPECT_EQ(ads().RequestCount(AdKind::Rectangle), 1);
    EXPECT_EQ(ads().requests().size(), requests) << "a video was ready and no interstitial shown";
}

// Two levels of each sort, so both outcomes of the swap are played more than once.
INSTANTIATE_TEST_SUITE_P(Ads, BannerSwapTest,
                         ::testing::Values(SwapCase{2, true}, SwapCase{21, true},
                                           SwapCase{20, false}, SwapCase{45, false}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(AdPlacementsTest, BottomBannerIsDrawnLabelledAtTheBottomOfTheScreen) {
    StartWith(2);
    const base::Vec2 screen = h.platform().renderer.ScreenSize();
    const base::Rect place =
        platform::ads::BannerRect(platform::AdSize::Banner, platform::AdPosition::Bottom, screen);
    // 150 is 50 points at 3 pixels a point, which goes with a screen 360 * 3 = 1080 pixels across.
    EXPECT_NEAR(place.height, 150, 1) << "50 points on a phone of 360 points across";
    bool labelled = false;
    for (const auto& text : h.platform().renderer.lastTexts)
        labelled = labelled || (text.text == "Iklan" && place.Contains(text.corners[0]) &&
                                place.Contains(text.corners[2]));
    EXPECT_TRUE(labelled);
}

/// A language a run speaks, and the words of the adverts' own that it reads in them.
struct AdLanguageCase {
    Wobblewit::Language language;
    // The language code that each ad request must carry.
    const char* code;
    // The mark on the bottom banner.
    const char* badge;
    // Words drawn while the rewarded video fills the screen.
    const char* video;
};

// Compares whole texts, so "Ad" is not found inside a longer text that merely contains it.
bool Drawn(harness::GameHarness& h, const std::string& words) {
    const auto& texts = h.platform().renderer.lastTexts;
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == words; });
}

class AdLanguageTest : public AdPlacementsTest,
                       public ::testing::WithParamInterface<AdLanguageCase> {};

// A network shows its adverts in the language of the request; the simulated one does too.
TEST_P(AdLanguageTest, EveryRequestCarriesTheRunsLanguageAndTheAdvertsReadInIt) {
    const AdLanguageCase& c = GetParam();
    // Has to come before StartWith, because the first requests go out during the start and carry
    // the language in force then.
    Persistence::UseLanguageForRun(c.language);
    StartWith(2, AdFill::Always(), 0);
    ASSERT_FALSE(ads().requests().empty());
    for (const auto& request : ads().requests())
        EXPECT_EQ(request.language, c.code);
    EXPECT_TRUE(Drawn(h, c.badge)) << "the bottom banner's mark";
    // The run began with no hints stored, so this button leads to the rewarded video.
    ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
    ASSERT_EQ(ads().fullScreen(), AdKind::RewardedVideo);
    // Runs a frame with the video open, so that its words are among the texts Drawn looks through.
    h.Frames(1);
    EXPECT_TRUE(Drawn(h, c.video));
}

INSTANTIATE_TEST_SUITE_P(Ads, AdLanguageTest,
                         ::testing::Values(AdLanguageCase{Wobblewit::Language::Indonesian, "id",
                                                          "Iklan", "Video Berhadiah"},
                                           AdLanguageCase{Wobblewit::Language::English, "en", "Ad",
                                                          "Rewarded Video"}),
                         [](const auto& p) { return std::string(p.param.code); });

// Follows the interstitial through a full cycle: shown on the first continue, left out a minute
// later, requested again after 180 seconds and shown once more.
TEST_F(AdPlacementsTest, InterstitialShowsOnContinueAndNotAgainWithin180Seconds) {
    StartWith(2);
    WinAndContinue();
    ASSERT_EQ(ads().fullScreen(), AdKind::Interstitial);
    EXPECT_EQ(current(), 3) << "the next level is set up under the advert";
    EXPECT_EQ(ads().RequestCount(AdKind::RewardedVideo), 1) << "a video was ready";

    // the game waits underneath: its clock, its buttons and the back key
    const double shownAt = h.engine().time();
    h.Seconds(0.5);
    EXPECT_DOUBLE_EQ(h.engine().time(), shownAt);
    // The result is ignored on purpose. Whether this tap or the back key got through shows after
    // closing, when neither the win delay nor the pause may be on.
    TapAnswer(true);
    h.PressBack();
    EXPECT_FALSE(h.TapAdClose()) << "the close button shows after a moment";
    // Together with the half second above this makes 2 seconds of advert, enough for the close
    // button.
    h.Seconds(1.5);
    ASSERT_TRUE(h.TapAdClose());
    EXPECT_FALSE(ads().fullScreen());
    EXPECT_FALSE(Shown("WinDelay"));
    EXPECT_FALSE(presenter().pauseState.Value());

    // a second continue a minute later goes straight on
    h.Seconds(60);
    WinAndContinue();
    EXPECT_FALSE(ads().fullScreen());
    EXPECT_EQ(current(), 4);

    // the next request comes 180 s of play after the show, and its advert shows again
    EXPECT_EQ(ads().RequestCount(AdKind::Interstitial), 1);
    // Some 61 seconds of play have passed by now, so roughly 119 remain and the limit of 200
    // leaves room to spare.
    ASSERT_TRUE(h.Until([&] { return ads().RequestCount(AdKind::Interstitial) == 2; }, 200));
    // Time moves in whole frames, so the request may land up to two of them away from the exact
    // mark.
    EXPECT_NEAR(h.engine().time() - shownAt, 180, 2 * harness::GameHarness::kFrame);
    // Lets the new request be answered, since the next continue can only show an advert that has
    // arrived.
    h.Seconds(0.6);
    WinAndContinue();
    EXPECT_EQ(ads().fullScreen(), AdKind::Interstitial);
}

class UnfilledInterstitialTest : public AdPlacementsTest,
                                 public ::testing::WithParamInterface<AdFill> {};

// Covers a request that gets no advert, whether it stays empty or fails with a message: continue
// must lead straight to level 3.
TEST_P(UnfilledInterstitialTest, ContinueGoesOnAndNoNewRequestIsMade) {
    StartWith(2, GetParam());
    WinAndContinue();
    EXPECT_FALSE(ads().fullScreen());
    EXPECT_EQ(current(), 3);
    EXPECT_TRUE(TapAnswer(true)) << "nothing covers the level";
    // Leaves time for a retry to show itself; the count must still be the one request from the
    // start.
    h.Seconds(5);
    EXPECT_EQ(ads().RequestCount(AdKind::Interstitial), 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, UnfilledInterstitialTest,
                         ::testing::Values(AdFill::Never(), AdFill::Failing("No fill")),
                         [](const auto& p) {
                             // Just two modes are instantiated above, so anything other than Never
                             // is the failing one.
                             return p.param.mode == AdFill::Mode::Never ? "Never" : "Failing";
                         });

} // namespace
} // namespace ads_test
