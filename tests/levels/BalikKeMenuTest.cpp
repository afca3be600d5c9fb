// Level 16, "Balik Ke Menu": its button really goes back to the menu, keeping what was won;
// seven seconds of play without pressing it win, and neither panel's time counts.

#include "RelaunchFixture.h"
#include "TapLevelFixture.h"

#include <ostream>

namespace levels_test {
namespace {

// Measures the level's wait by stepping game time and counting the "true" sound just before and
// just after the seven-second mark. The waiting cases share one fixture and enter the level
// through StartAt; the parameterised one interrupts the same wait with a panel. The button has a
// relaunch fixture of its own, because that case needs progress stored before the launch and
// checked again after a second one.
constexpr int kLevel = 16;
const std::string kMenuButton = In(kLevel, "Play/BackToMenuButton");

class BalikKeMenu : public TapLevelTest {};

TEST_F(BalikKeMenu, SevenSecondsWithoutPressingWin) {
    StartAt(kLevel);
    h.Seconds(6.8);
    EXPECT_EQ(h.CountSound("true"), 0);
    h.Seconds(0.4);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(Bubbles(), 0) << "nothing was tapped";
}

struct HoldingPanel {
    const char* name;
    std::string open, close;
};

// GoogleTest finds this overload through the namespace of HoldingPanel and prints the panel's name
// when a case fails, so it has to stay beside the struct.
void PrintTo(const HoldingPanel& panel, std::ostream* out) {
    *out << panel.name;
}

class BalikKeMenuPanels : public BalikKeMenu, public ::testing::WithParamInterface<HoldingPanel> {};

TEST_P(BalikKeMenuPanels, TheOpenPanelHoldsTheWait) {
    StartAt(kLevel);
    h.Seconds(3);
    ASSERT_TRUE(h.Tap(GetParam().open));
    h.Seconds(10);
    EXPECT_EQ(h.CountSound("true"), 0) << "ten seconds under the panel count for nothing";
    ASSERT_TRUE(h.Tap(GetParam().close));
    // 3 seconds before the panel and 3.8 after make 6.8, still short of seven; the next 0.4 reach
    // 7.2.
    h.Seconds(3.8);
    EXPECT_EQ(h.CountSound("true"), 0);
    h.Seconds(0.4);
    EXPECT_EQ(h.CountSound("true"), 1) << "three seconds before and four after make seven";
}

INSTANTIATE_TEST_SUITE_P(Panels, BalikKeMenuPanels,
                         ::testing::Values(HoldingPanel{"Pause", kView + "TopBar/PauseButton",
                                                        kView + "Pause/Panel/Lanjut"},
                                           HoldingPanel{"Hint", kView + "BottomBar/BantuanButton",
                                                        kView + "Bantuan/Panel/Sip"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BalikKeMenu, EnteringAgainStartsTheSevenSecondsOver) {
    StartAt(kLevel);
    h.Seconds(5);
    ReenterLevel();
    // Five seconds were already played before the level was entered again, so a wait carried over
    // would end two seconds into this step.
    h.Seconds(5);
    EXPECT_EQ(h.CountSound("true"), 0);
    h.Seconds(2.2);
    EXPECT_EQ(h.CountSound("true"), 1);
}

class BalikKeMenuProgress : public RelaunchTest {};

TEST_F(BalikKeMenuProgress, TheButtonGoesToTheMenuKeepingTheChapterAndTheHints) {
    device.SaveInt(Persistence::babOpenedKey, 2); // chapter 2 was reached on an earlier day
    harness::GameHarness& game = LaunchAt(kLevel);
    ASSERT_TRUE(game.Tap(kView + "BottomBar/BantuanButton"));
    ASSERT_TRUE(game.Tap(kView + "Bantuan/Panel/Sip"));
    // Drops the sounds of the hint panel, so the counts below belong to the menu button alone.
    game.ClearSounds();

    ASSERT_TRUE(game.Tap(kMenuButton));
    game.Frames(1);
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(game.CountSound("true"), 0);
    EXPECT_GT(game.CountSoundsStartingWith("bubble"), 0);
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);
    // Longer than a whole wait of seven seconds, so one still running would be heard.
    game.Seconds(8);
    EXPECT_EQ(game.CountSound("true"), 0) << "the level's wait died with the game scene";
    EXPECT_TRUE(OnMenu());

    LaunchMenu();
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);
    EXPECT_EQ(Stored(Persistence::bantuanKey), 2);
}

} // namespace
} // namespace levels_test
