// Level 26, "Stop Mobil": the car drives off the cliff, over and over; the game screen's
// pause button freezes it, but only while it is falling.

#include "TapLevelFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/frame/LevelStopMobil.h"

namespace levels_test {
namespace {

// Follows the car by the time of the level's animation rather than by the time since loading, and
// presses the pause button before, during and after the fall. RunTo brings the run to a chosen
// moment, and the tests then read the car's position, the animator, the sounds and the lives. A
// press during the fall has to stop the animator and win; at other moments it only makes its tap
// sound. Other tests cover the hint panel, the back key, the last life and a second visit.
constexpr int kLevel = 26;
const std::string kCar = In(kLevel, "Play/Mobil");
const std::string kPause = kView + "TopBar/PauseButton";
/// The car's run: it tips over the edge at 2.6 s, crashes at 3.9 s and comes again at 6.5 s.
constexpr double kTips = 2.6;
constexpr double kCrash = 3.9;

class StopMobil : public TapLevelTest {
  protected:
    engine::Animator& anim() { return *h.Get(LevelPath(kLevel)).GetComponent<engine::Animator>(); }
    /// Where the car's run has got to, in seconds.
    double Clock() { return anim().stateTime(); }
    // The limit of 8 s is longer than one whole run of 6.5 s. A failed ASSERT leaves only this
    // helper, and the test goes on after it.
    void RunTo(double clock) {
        ASSERT_TRUE(h.Until([&] { return Clock() >= clock; }, 8)) << "the car never got there";
    }
    base::Vec3 CarAt() { return h.Get(kCar).transform().localPosition; }
    bool EffectsMuted() {
        return AudioManager::Instance()->gameObject().GetComponent<engine::AudioSource>()->mute();
    }
    // The first time the clip played, with its volume, or null if it has not; tests assert it is
    // not null before they read it.
    const platform::headless::HeadlessAudio::Played* Played(const std::string& clip) {
        for (const auto& played : h.Sounds())
            if (played.clip == clip) return &played;
        return nullptr;
    }
};

TEST_F(StopMobil, ThePauseButtonBeforeTheFallDoesNothing) {
    StartAt(kLevel);
    // 2.3 s: the press and the 0.1 s of driving after it both come before the edge at 2.6.
    RunTo(kTips - 0.3);
    ASSERT_TRUE(h.Tap(kPause));
    EXPECT_EQ(Bubbles(), 1) << "the pause button still sounds";
    EXPECT_FALSE(UIPresenters::Instance()->pauseState.Value());
    EXPECT_FALSE(h.IsActive(kView + "Pause"));
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_EQ(manager().health, 3);
    const float x = CarAt().x;
    h.Seconds(0.1);
    EXPECT_GT(CarAt().x, x) << "the car drives on";
}

TEST_F(StopMobil, ThePauseButtonWhileItFallsFreezesTheCarAndWins) {
    StartAt(kLevel);
    EXPECT_EQ(LevelStopMobil::Instance(), h.Get(LevelPath(kLevel)).GetComponent<LevelStopMobil>());
    // 2.8 s lies between the tip at 2.6 and the crash at 3.9, the stretch in which the button
    // wins.
    RunTo(kTips + 0.2);
    EXPECT_EQ(h.CountSound("motor"), 1) << "the engine roars as the car tips over";
    ASSERT_TRUE(h.Tap(kPause));
    ASSERT_NE(Played("true"), nullptr);
    // The clip is still recorded when muted, so the count alone would not show that it went
    // unheard.
    EXPECT_EQ(Played("true")->volume, 0) << "the effects are muted at the win";
    EXPECT_TRUE(EffectsMuted());
    EXPECT_FALSE(anim().enabled());
    const base::Vec3 frozen = CarAt();
    EXPECT_LT(frozen.y, 38) << "the car is caught below the road";

    // 0.6 s and then 0.8 s after the win stand on either side of the 0.7 s after which the mute
    // ends.
    h.Seconds(0.6);
    EXPECT_TRUE(EffectsMuted());
    h.Seconds(0.2);
    EXPECT_FALSE(EffectsMuted()) << "0.7 s later the effects sound again";
    ASSERT_TRUE(SuccessPanelShows());
    ASSERT_NE(Played("win"), nullptr);
    EXPECT_EQ(Played("win")->volume, 1) << "the praise is heard";
    // Without the freeze the crash would have come about 1.1 s after the press, well within this
    // wait.
    h.Seconds(3);
    EXPECT_EQ(CarAt(), frozen);
    EXPECT_EQ(h.CountSound("explosion"), 0);
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
}

TEST_F(StopMobil, TheCrashCostsALifeAndThePauseButtonWaitsForTheNextFall) {
    StartAt(kLevel);
    RunTo(kCrash + 0.1);
    EXPECT_EQ(h.CountSound("explosion"), 1);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(manager().health, 2);
    EXPECT_TRUE(h.IsActive(In(kLevel, "Play/Ledakan")));
    EXPECT_FALSE(h.IsActive(kCar));

    ASSERT_TRUE(h.Tap(kPause));
    EXPECT_EQ(h.CountSound("true"), 0) << "after the crash the button does nothing";
    // The next fall is due at 6.5 + 2.6 = 9.1 s, about 5.1 s from here, so 6 s is enough. The
    // count reaches 2 because the first car's roar is in it.
    ASSERT_TRUE(h.Until([this] { return h.CountSound("motor") == 2; }, 6))
        << "a new car comes and falls again";
    ASSERT_TRUE(h.Tap(kPause));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 2);
}

TEST_F(StopMobil, TheCarStandsStillWhileTheHintIsOpen) {
    StartAt(kLevel);
    h.Seconds(1);
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    const base::Vec3 at = CarAt();
    // One second of driving plus these four would pass the crash at 3.9 s if the panel did not
    // hold the car.
    h.Seconds(4);
    EXPECT_EQ(CarAt(), at);
    EXPECT_EQ(h.CountSound("explosion"), 0);
    ASSERT_TRUE(h.Tap(kView + "Bantuan/Panel/Sip"));
    h.Seconds(0.2);
    EXPECT_GT(CarAt().x, at.x);
}

TEST_F(StopMobil, TheBackKeyDoesNothingHere) {
    StartAt(kLevel);
    h.Seconds(0.5);
    h.PressBack();
    h.Frames(2);
    EXPECT_FALSE(UIPresenters::Instance()->pauseState.Value());
    // Now the car is falling, when the pause button would win; the back key must not stand in for
    // it.
    RunTo(kTips + 0.2);
    h.PressBack();
    h.Frames(2);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_TRUE(anim().enabled());
}

TEST_F(StopMobil, WithNoLifeLeftTheSceneStopsOnItsCrash) {
    StartAt(kLevel);
    // The crashes come at 3.9, 10.4 and 16.9 s, one life each, so the third falls within the 20 s.
    ASSERT_TRUE(h.Until([this] { return manager().health == 0; }, 20));
    EXPECT_EQ(h.CountSound("explosion"), 3);
    ASSERT_TRUE(h.Until([this] { return !anim().enabled(); }, 1));
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1));
    // A new car would be due 2.6 s after the crash and would clear the blast away; five seconds
    // are enough to see that none comes.
    h.Seconds(5);
    EXPECT_TRUE(h.IsActive(In(kLevel, "Play/Ledakan"))) << "the scene stays on the blast";
    EXPECT_EQ(h.CountSound("explosion"), 3);
}

TEST_F(StopMobil, EnteringAgainStartsTheDriveOver) {
    StartAt(kLevel);
    RunTo(kTips + 0.2);
    ASSERT_TRUE(h.Tap(kPause));
    // Makes sure the first visit left the animator off, so that the check after entering again
    // proves it was switched back on.
    ASSERT_FALSE(anim().enabled());
    ReenterLevel();
    EXPECT_TRUE(anim().enabled());
    EXPECT_LT(Clock(), 0.1);
    EXPECT_LT(CarAt().x, -600) << "a new car at the left";
    // the success cover of the first visit is still up: press the button under it
    h.ClearSounds();
    // Click() calls the button directly, while a tap on the screen would land on the cover.
    h.Get(kPause).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(h.CountSound("true"), 0) << "the new car is not falling yet";
}

} // namespace
} // namespace levels_test
