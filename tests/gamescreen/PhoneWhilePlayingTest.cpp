// What the phone itself does while a level is played: the screen stays awake, but not under
// the pause panel nor once the game scene is left; a lost heart buzzes while the sound is on.

#include "game/device/PhoneWhilePlaying.h"

#include "GameScreenFixture.h"

#include <vector>

namespace gamescreen_test {
namespace {

bool KeptOn(harness::GameHarness& h) {
    return h.platform().system.screenKeptOn;
}

TEST_F(GameScreenTest, TheScreenStaysAwakeWhileALevelIsPlayedAndNotWhilePaused) {
    StartAt(2);
    EXPECT_TRUE(KeptOn(h));
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    EXPECT_FALSE(KeptOn(h));
    ASSERT_TRUE(Tap("Pause/Panel/Lanjut"));
    EXPECT_TRUE(KeptOn(h));
    h.PressBack();
    EXPECT_FALSE(KeptOn(h)) << "the back key pauses too";
    h.PressBack();
    EXPECT_TRUE(KeptOn(h));
    ASSERT_TRUE(TapAnswer(true));
    ASSERT_TRUE(h.Until([this] { return Shown("Win"); }, 1.5));
    EXPECT_TRUE(KeptOn(h)) << "the success panel is part of playing";
    ASSERT_TRUE(Tap("Win/Panel/Lanjut"));
    EXPECT_TRUE(KeptOn(h));
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    ASSERT_TRUE(Tap("Pause/Panel/Balik"));
    h.Frames(2);
    EXPECT_EQ(h.scene().name(), "Menu");
    EXPECT_FALSE(KeptOn(h)) << "the menu lets the screen dim";
}

TEST_F(GameScreenTest, ALostHeartBuzzesOnceWhileTheSoundIsOn) {
    struct Case {
        bool sound;
        std::vector<int> buzzes;
    };
    for (const Case& c : {Case{true, {PhoneWhilePlaying::kHeartLostBuzzMs}}, Case{false, {}}}) {
        SCOPED_TRACE(c.sound ? "sound on" : "sound off");
        Persistence::soundState.SetValue(c.sound);
        StartAt(2);
        h.platform().system.vibrations.clear();
        ASSERT_TRUE(TapAnswer(false));
        h.Seconds(1);
        EXPECT_EQ(h.platform().system.vibrations, c.buzzes);
        ASSERT_TRUE(TapAnswer(true));
        h.Seconds(1);
        EXPECT_EQ(h.platform().system.vibrations, c.buzzes) << "a right answer does not buzz";
    }
}

} // namespace
} // namespace gamescreen_test
