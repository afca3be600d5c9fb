// The chapter screen's advert: the centre rectangle, up exactly while its object is active.

#include "game/progression/Persistence.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace ads_test {
namespace {

using Wobblewit::Persistence;

class MenuAdvertTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { Persistence::ResetForTests(); }
    void TearDown() override { Persistence::ResetForTests(); }
    bool RectangleUp() {
        return h.platform().ads.IsBannerOnScreen(engine::AdSize::MediumRectangle);
    }

    harness::GameHarness h;
};

TEST_P(MenuAdvertTest, ChapterScreenShowsTheRectangleOnceChapterTwoIsOpen) {
    const int babOpened = GetParam();
    h.platform().ads.SetFill(engine::ads::AdFill::Always());
    h.platform().storage.values[Persistence::babOpenedKey] = babOpened;
    h.Load("Menu");
    h.Seconds(1);
    EXPECT_FALSE(RectangleUp()) << "not on the main screen";
    ASSERT_TRUE(h.Tap("Canvas/MenuUtama/Mainkan"));
    h.Seconds(1);
    EXPECT_EQ(RectangleUp(), babOpened >= 2);
    ASSERT_TRUE(h.Tap("Canvas/PilihBab/Balik"));
    EXPECT_FALSE(RectangleUp());
    EXPECT_EQ(h.platform().ads.LiveBannerCount(), 0) << "the rectangle left with its screen";
    EXPECT_EQ(h.platform().ads.RequestCount(engine::ads::AdKind::Rectangle),
              babOpened >= 2 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, MenuAdvertTest, ::testing::Values(1, 2, 4),
                         [](const auto& p) { return "BabOpened" + std::to_string(p.param); });

} // namespace
} // namespace ads_test
