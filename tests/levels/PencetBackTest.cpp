// Level 29, "Pencet Back": the back key is the answer; an open pause panel takes the press
// first, an open hint panel swallows it, and the four buttons cost a life without a sound.

#include "TapLevelFixture.h"
#include "game/gamescreen/UIPresenters.h"

namespace levels_test {
namespace {

constexpr int kLevel = 29;

class PencetBack : public TapLevelTest {
  protected:
    UIPresenters& presenter() { return *UIPresenters::Instance(); }
    bool WinStarted() { return h.IsActive(kView + "WinDelay"); }
    std::string Option(int k) { return In(kLevel, "Play/Option" + std::to_string(k)); }
};

TEST_F(PencetBack, TheBackKeyWinsAndTheManagerLeavesItAlone) {
    StartAt(kLevel);
    EXPECT_FALSE(manager().isAbleBack);
    h.PressBack();
    EXPECT_TRUE(WinStarted());
    EXPECT_FALSE(presenter().pauseState.Value()) << "the key did not open the pause panel";
    EXPECT_EQ(h.CountSound("true"), 1);
    h.PressBack();
    EXPECT_EQ(h.CountSound("true"), 1) << "one win per visit";
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(PencetBack, ThePauseButtonOpensNothingHere) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    EXPECT_FALSE(h.IsActive(kView + "Pause"));
    EXPECT_FALSE(WinStarted());
}

// However the pause panel came to be open, the first press closes it and wins nothing.
TEST_F(PencetBack, ABackPressWithThePausePanelOpenClosesItFirst) {
    StartAt(kLevel);
    presenter().pauseState.SetValue(true);
    h.Frames(1);
    ASSERT_TRUE(h.IsActive(kView + "Pause"));
    h.PressBack();
    EXPECT_FALSE(presenter().pauseState.Value());
    EXPECT_FALSE(h.IsActive(kView + "Pause"));
    EXPECT_FALSE(WinStarted());
    EXPECT_TRUE(h.Sounds().empty());
    h.PressBack();
    EXPECT_TRUE(WinStarted());
}

// The hint names the computer's key only where there is a keyboard.
TEST_F(PencetBack, ABackPressUnderTheHintPanelDoesNothingAndTheFirstAfterItWins) {
    struct Case {
        bool keyboard;
        std::string hint;
    };
    const LevelTexts& texts = LevelRowOf(kLevel).texts;
    ASSERT_FALSE(texts.computerKey.empty()) << "the back key has a key on the computer";
    const std::string hint(texts.hint.id);
    for (const Case& c : {Case{true, hint + "\n" + std::string(texts.computerKey.id)},
                          Case{false, hint}}) {
        SCOPED_TRACE(c.keyboard ? "on a computer" : "on a phone");
        h.platform().system.keyboard = c.keyboard;
        h.platform().storage.values[Persistence::bantuanKey] = 3;
        StartAt(kLevel);
        ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
        ASSERT_TRUE(h.IsActive(kView + "Bantuan"));
        EXPECT_EQ(h.TextOf(kView + "Bantuan/Panel/Text"), c.hint);
        h.PressBack();
        h.PressBack();
        EXPECT_TRUE(h.IsActive(kView + "Bantuan"));
        EXPECT_FALSE(WinStarted());
        ASSERT_TRUE(h.Tap(kView + "Bantuan/Panel/Sip"));
        EXPECT_FALSE(manager().isAbleBack) << "closing the hint leaves the key to the level";
        h.PressBack();
        EXPECT_TRUE(WinStarted());
    }
}

TEST_F(PencetBack, EachButtonCostsALifeWithoutATapSound) {
    StartAt(kLevel);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(h.Tap(Option(k)));
        EXPECT_EQ(manager().health, 3 - k);
    }
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(h.CountSound("false"), 2);
    EXPECT_TRUE(h.IsActive(LevelPath(kLevel)));
    h.PressBack();
    EXPECT_TRUE(WinStarted());
}

// Under the lose panel the back key is no answer any more.
TEST_F(PencetBack, AfterTheLastLifeTheBackKeyWinsNothing) {
    StartAt(kLevel);
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.Tap(Option(k)));
    ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5));
    h.PressBack();
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_FALSE(h.IsActive(kView + "Win"));
    EXPECT_TRUE(h.IsActive(kView + "Lose"));
}

TEST_F(PencetBack, EnteringAgainWaitsForANewPress) {
    StartAt(kLevel);
    h.PressBack();
    ASSERT_EQ(h.CountSound("true"), 1);
    ReenterLevel();
    h.PressBack();
    EXPECT_EQ(h.CountSound("true"), 2);
}

} // namespace
} // namespace levels_test
