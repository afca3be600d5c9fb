// Level 33, "Ada Yang Kurang": "3 = ... 9" misses its root, and the root to press is the
// tree's. The root sign shows from the tap on, through the whole success sequence.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 33;
const std::string kRoots = In(kLevel, "Play/AkarPohon");
const std::string kRootSign = In(kLevel, "Play/Soal/Kosong/Akar");

using AdaYangKurang = TapLevelTest;

TEST_F(AdaYangKurang, TheTreesRootShowsTheRootSignAndWinsWithoutATapSound) {
    StartAt(kLevel);
    EXPECT_FALSE(h.IsActive(kRootSign));

    ASSERT_TRUE(h.Tap(kRoots));
    EXPECT_TRUE(h.IsActive(kRootSign)) << "the sign shows within the tap";
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(Bubbles(), 0);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_TRUE(h.IsActive(kRootSign));
    EXPECT_EQ(manager().health, 3);
}

TEST_F(AdaYangKurang, TheTreeTopAndTheSumTakeNoTaps) {
    StartAt(kLevel);
    TapOver(In(kLevel, "Play/Pohon"));
    TapOver(In(kLevel, "Play/Soal/Kosong"));
    TapOver(In(kLevel, "Play/Question"));
    h.Seconds(1);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_FALSE(h.IsActive(kRootSign));
    EXPECT_EQ(manager().health, 3);
}

TEST_F(AdaYangKurang, EnteringAgainHidesTheRootSign) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kRoots));
    ReenterLevel();
    EXPECT_FALSE(h.IsActive(kRootSign));
}

} // namespace
} // namespace levels_test
