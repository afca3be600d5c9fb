// The chapter screen's advert: a banner along the bottom edge, up exactly while its object is
// active.

#include "game/progression/Persistence.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace ads_test {
namespace {

using Wobblewit::Persistence;

// Runs the menu with 1, 2 and 4 chapters opened in storage and checks that the banner comes up on
// the chapter screen from 2 on, and nowhere else. The fill and the stored value are set before the
// menu loads. Persistence is reset before and after each case, so no progress passes from one to
// the next.
class MenuAdvertTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { Persistence::ResetForTests(); }
    void TearDown() override { Persistence::ResetForTests(); }
    bool BannerUp() { return h.platform().ads.IsBannerOnScreen(platform::AdSize::Banner); }

    harness::GameHarness h;
};

TEST_P(MenuAdvertTest, ChapterScreenShowsTheBannerOnceChapterTwoIsOpen) {
    const int babOpened = GetParam();
    h.platform().ads.SetFill(platform::ads::AdFill::Always());
    h.platform().storage.values[Persistence::babOpenedKey] = babOpened;
    h.Load("Menu");
    h.Seconds(1);
    EXPECT_FALSE(BannerUp()) << "not on the main screen";
    ASSERT_TRUE(h.Tap("Canvas/MenuUtama/Mainkan"));
    h.Seconds(1);
    EXPECT_EQ(BannerUp(), babOpened >= 2);
    ASSERT_TRUE(h.Tap("Canvas/PilihBab/Balik"));
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(h.platform().ads.LiveBannerCount(), 0) << "the banner left with its screen";
    // With 1 chapter opened not even a request goes out; with 2 or 4 the whole visit costs exactly
    // one.
    EXPECT_EQ(h.platform().ads.RequestCount(platform::ads::AdKind::Banner), babOpened >= 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, MenuAdvertTest, ::testing::Values(1, 2, 4),
                         [](const auto& p) { return "BabOpened" + std::to_string(p.param); });

} // namespace
} // namespace ads_test
