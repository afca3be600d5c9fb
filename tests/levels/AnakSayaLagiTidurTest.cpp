// Level 9, "Anak Saya Lagi Tidur": switching the game's sound off is the answer, and every
// switch to silence while the level is shown wins, also the silence it starts in.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 9;
const std::string kSoundButton = kView + "BottomBar/SoundButton";

class AnakSayaLagiTidur : public TapLevelTest {
  protected:
    bool WinStarted() { return h.IsActive(kView + "WinDelay"); }
};

TEST_F(AnakSayaLagiTidur, TheSoundButtonWins) {
    StartAt(kLevel);
    EXPECT_FALSE(WinStarted());
    ASSERT_TRUE(h.Tap(kSoundButton));
    EXPECT_FALSE(Persistence::soundState.Value());
    EXPECT_TRUE(WinStarted());
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_TRUE(h.Sounds().empty()) << "the win is as quiet as the child needs";
    EXPECT_EQ(manager().health, 3);
}

TEST_F(AnakSayaLagiTidur, TouchingTheChildDoesNothing) {
    StartAt(kLevel);
    TapOver(In(kLevel, "Play/Gambar/Anak"));
    TapOver(In(kLevel, "Play/Gambar/Selimut"));
    h.Seconds(1);
    EXPECT_FALSE(WinStarted());
    EXPECT_TRUE(Persistence::soundState.Value());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(AnakSayaLagiTidur, ArrivingWithTheSoundOffWinsAtOnce) {
    StartAt(kLevel - 1);
    Persistence::soundState.SetValue(false);
    manager().NextLevel();
    EXPECT_EQ(current(), kLevel);
    EXPECT_TRUE(WinStarted());
    EXPECT_TRUE(SuccessPanelShows());
}

// The switch wins again while the level is shown; the game screen keeps to one result.
TEST_F(AnakSayaLagiTidur, SoundOnAndOffAgainUnderTheSuccessPanelKeepsOneResult) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kSoundButton));
    ASSERT_TRUE(SuccessPanelShows());
    Persistence::soundState.SetValue(true);
    Persistence::soundState.SetValue(false);
    h.Seconds(1);
    EXPECT_TRUE(h.IsActive(kView + "Win"));
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
    EXPECT_FALSE(h.IsActive(kView + "Win"));
}

} // namespace
} // namespace levels_test
