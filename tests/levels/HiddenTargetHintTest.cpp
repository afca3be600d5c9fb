// The hint of each hidden-target level names its trick.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

struct HintCase {
    int level;
    const char* text;
};

// Each row starts its own level, so one wrong hint fails on its own.
class HiddenTargetHint : public TapLevelTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HiddenTargetHint, TheHintPanelTellsTheTrick) {
    StartAt(GetParam().level);
    // The text is compared only once the tap has landed and the panel is active, so a dead button
    // fails here.
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    ASSERT_TRUE(h.IsActive(kView + "Bantuan"));
    EXPECT_EQ(h.TextOf(kView + "Bantuan/Panel/Text"), GetParam().text);
}

// Rows become tests named like Level18; a level may therefore appear only once, since test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Levels, HiddenTargetHint,
    ::testing::Values(HintCase{1, "pencet tulisan \"sembarang\""},
                      HintCase{18, "levelnya salah\npencet levelnya"},
                      HintCase{22, "geser dulu layarnya (swipe)\npencet kata \"blank\""},
                      HintCase{33, "3 sama dengan akar 9\npencet akar pohon"}),
    [](const auto& row) { return "Level" + std::to_string(row.param.level); });

} // namespace
} // namespace levels_test
