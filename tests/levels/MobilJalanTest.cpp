// Level 47, "Mobil Jalan": a road scrolls down past a car steered by tilting the phone, in a
// world-space scene of its own. A wall costs a life and starts the drive again, or ends it
// with the last life; the drive stands still under the pause and hint panels.

#include "TapLevelFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/motion/MobilJalanRoad.h"

#include <algorithm>

namespace levels_test {
namespace {

// Plays the car level frame by frame in a simulated game and checks positions, lives and sounds
// along the way. The fixture reads the road and the car straight from the scene and offers two
// drivers: one follows the centre line of the road, the other leaves the phone as it is and counts
// frames up to a crash. Setting the acceleration also runs one frame, so a change of tilt counts
// as a frame too. The expected numbers share one pace: the road sinks 0.02 a frame, and full tilt
// moves the car 0.1 sideways.
constexpr int kLevel = 47;
const std::string kDrive = "MobilJalan";
constexpr harness::Vec3 kRoadStart{0, 2.75f, -0.2f};
constexpr harness::Vec3 kCarStart{-0.85f, -2.85f, -0.4f};

class MobilJalan : public TapLevelTest {
  protected:
    engine::Transform& road() { return h.Get(kDrive + "/Jalan").transform(); }
    engine::Transform& car() { return h.Get(kDrive + "/Mobil").transform(); }
    UIPresenters& presenter() { return *UIPresenters::Instance(); }

    /// A careful driver: each frame tilts the phone toward the middle of the road just
    /// ahead of the car.
    void SteerOneFrame() {
        // The car keeps its height while the road sinks, so this difference is the car's place
        // along the road. It starts at -2.85 - 2.75 = -5.6 and grows by 0.02 a frame.
        const float carOnRoad = car().localPosition.y - road().localPosition.y;
        // The extra 0.02 is the scroll of the coming frame, so the car aims at the centre where it
        // will be after that frame.
        const float ahead = MobilJalanRoad::CentreAt(carOnRoad + 0.02f);
        // Dividing by 0.1, the way the car goes at full tilt, gives the tilt that closes the gap
        // in one frame: 0.05 to the right becomes 0.5. A gap wider than 0.1 is clamped to full
        // tilt and takes several frames.
        const float tilt = std::clamp((ahead - car().localPosition.x) / 0.1f, -1.f, 1.f);
        h.SetAcceleration({tilt, -1, 0});
    }
    /// Drives with the phone held still until the car hits a wall; the frames it took.
    int FramesUntilCrash() {
        const int lives = manager().health;
        int frames = 0;
        // The limit ends the loop when no wall is hit; the caller then gets 600, which its own
        // range check has to catch.
        while (manager().health == lives && frames < 600) {
            h.Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MobilJalan, TheDriveStartsFromItsLayoutWithTheEngine) {
    StartAt(kLevel);
    EXPECT_EQ(car().localPosition, kCarStart) << "held upright, the phone steers nowhere";
    EXPECT_NEAR(road().localPosition.y, kRoadStart.y - 0.02f, 1e-5) << "one frame in";
    EXPECT_TRUE(h.IsActive(kDrive));
    EXPECT_EQ(presenter().recentGameplay.Get(), &h.Get(kDrive));
    EXPECT_FALSE(h.IsActive("Canvas/Backdrop/Background"));
    EXPECT_NE(h.scene().FindObjectOfType<engine::Camera>(), nullptr);
    // Thirty frames carry the road about 0.6 down, so the check after entering again can tell a
    // reset from a drive that went on.
    h.Frames(30);
    ReenterLevel();
    EXPECT_NEAR(road().localPosition.y, kRoadStart.y - 0.02f, 1e-5) << "back at the start";
    EXPECT_EQ(h.CountSound("motor"), 1);
    EXPECT_NE(h.Find(kDrive + "/Mobil")->GetComponent<engine::BoxCollider2D>(), nullptr);
}

TEST_F(MobilJalan, EachFrameTheRoadScrollsAndTheTiltSteers) {
    StartAt(kLevel);
    const harness::Vec3 roadBefore = road().localPosition, carBefore = car().localPosition;
    h.SetAcceleration({0.5f, -0.8f, 0});
    EXPECT_NEAR(road().localPosition.y, roadBefore.y - 0.02f, 1e-5);
    EXPECT_NEAR(car().localPosition.x, carBefore.x + 0.05f, 1e-5);
    EXPECT_EQ(car().localPosition.y, carBefore.y);
    // The steps add up from the place before the first tilt: +0.05 and then -0.03 leave the car
    // 0.02 to the right.
    h.SetAcceleration({-0.3f, -0.9f, 0});
    EXPECT_NEAR(car().localPosition.x, carBefore.x + 0.02f, 1e-5);
}

TEST_F(MobilJalan, ACarKeptOnTheRoadWinsWhenTheRoadHasRunOut) {
    StartAt(kLevel);
    ReenterLevel(); // its frame is the first from the start layout
    int frames = 1;
    while (!h.IsActive(kView + "WinDelay") && frames < 700) {
        SteerOneFrame();
        ++frames;
    }
    // The win comes on the first frame with the road below -9: 587 frames reach 2.75 - 11.74 =
    // -8.99, and the 588th reaches -9.01.
    EXPECT_EQ(frames, 588);
    EXPECT_LT(road().localPosition.y, -9);
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(h.CountSound("true"), 1);

    const harness::Vec3 roadAtEnd = road().localPosition, carAtEnd = car().localPosition;
    // A hard tilt would show at once in a drive that still ran, so equal positions a second later
    // mean that both scrolling and steering have stopped.
    h.SetAcceleration({1, -0.5f, 0});
    h.Seconds(1);
    EXPECT_EQ(road().localPosition, roadAtEnd) << "the drive is over";
    EXPECT_EQ(car().localPosition, carAtEnd);

    ASSERT_TRUE(SuccessPanelShows());
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
    EXPECT_FALSE(h.IsActive(kDrive)) << "the game screen put the drive away";
    EXPECT_TRUE(h.IsActive("Canvas/Backdrop/Background"));
}

TEST_F(MobilJalan, TheDriveHoldsStillUnderThePauseAndTheHintPanels) {
    struct Case {
        const char* panel;
        const char* open;
        const char* close;
    };
    for (const Case& c : {Case{"Pause", "TopBar/PauseButton", "Pause/Panel/Lanjut"},
                          Case{"Bantuan", "BottomBar/BantuanButton", "Bantuan/Panel/Sip"}}) {
        SCOPED_TRACE(c.panel);
        // Each case enters the level afresh, so the second does not inherit the road, the car or
        // the lives of the first.
        StartAt(kLevel);
        h.Frames(10);
        ASSERT_TRUE(h.Tap(kView + c.open));
        ASSERT_TRUE(h.IsActive(kView + c.panel));
        const harness::Vec3 roadHeld = road().localPosition, carHeld = car().localPosition;
        // This tilt stays set while the panel is closed, which is why the car must move right on
        // the first frame afterwards.
        h.SetAcceleration({0.8f, -0.6f, 0});
        h.Seconds(3);
        EXPECT_EQ(road().localPosition, roadHeld);
        EXPECT_EQ(car().localPosition, carHeld);
        EXPECT_EQ(manager().health, 3);

        ASSERT_TRUE(h.Tap(kView + c.close));
        h.Frames(1);
        EXPECT_LT(road().localPosition.y, roadHeld.y) << "and drives on once it is closed";
        EXPECT_GT(car().localPosition.x, carHeld.x);
        // The tilt outlasts the round, so the phone is set upright again before the next case
        // enters the level.
        h.SetAcceleration({0, -1, 0});
    }
}

TEST_F(MobilJalan, ACrashWithLivesLeftStartsTheDriveAgain) {
    StartAt(kLevel);
    h.ClearSounds();
    const int frames = FramesUntilCrash();
    EXPECT_GT(frames, 100) << "the first bend comes after a straight";
    EXPECT_LT(frames, 200);
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(h.CountSound("motor"), 1) << "the engine starts again";
    EXPECT_EQ(car().localPosition, kCarStart);
    // The tolerance admits a road exactly at its start or one 0.02 scroll below it, since the
    // restart may already include a frame.
    EXPECT_NEAR(road().localPosition.y, kRoadStart.y, 0.021);
    h.Frames(5);
    EXPECT_LT(road().localPosition.y, kRoadStart.y - 0.05f) << "the drive goes on";
    // The 5 frames driven since the restart belong to the second run. The phone has not moved, so
    // both runs meet the same wall, give or take the frame of the restart.
    EXPECT_NEAR(5 + FramesUntilCrash(), frames, 1) << "the same crash again";
    EXPECT_EQ(manager().health, 1);
}

TEST_F(MobilJalan, ACrashWithTheLastLifeEndsTheDriveWhereItCrashed) {
    StartAt(kLevel);
    manager().health = 1;
    h.ClearSounds();
    FramesUntilCrash();
    EXPECT_EQ(manager().health, 0);
    EXPECT_EQ(h.CountSound("motor"), 0);
    const harness::Vec3 roadAtCrash = road().localPosition, carAtCrash = car().localPosition;
    // A restart would bring back the starting difference of -5.6. Any other value shows that the
    // layout was left as it was at the crash.
    EXPECT_NE(carAtCrash.y - roadAtCrash.y, kCarStart.y - kRoadStart.y);
    h.SetAcceleration({1, -0.5f, 0});
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5));
    EXPECT_EQ(road().localPosition, roadAtCrash);
    EXPECT_EQ(car().localPosition, carAtCrash);
    EXPECT_EQ(manager().health, 0);

    // a retry leaves the drive behind with the level
    ASSERT_TRUE(h.Tap(kView + "Lose/Panel/Ulang"));
    EXPECT_EQ(current(), 41);
    EXPECT_FALSE(h.IsActive(kDrive));
    // The first test finds a camera while the drive is on, so none may be left in the scene once
    // the drive is put away.
    EXPECT_EQ(h.scene().FindObjectOfType<engine::Camera>(), nullptr);
}

TEST_F(MobilJalan, OnlyTheCarCrashesAndTwoWallsAtOnceAreOneCrash) {
    StartAt(kLevel);
    // something else on a wall
    engine::GameObject& truk = h.Get(kDrive).AddChild("Truk");
    truk.transform().sizeDelta = {0.6f, 0.9f};
    truk.transform().localPosition = {-1.5f, -3, 0};
    truk.AddComponent<engine::BoxCollider2D>();
    h.Frames(3);
    EXPECT_EQ(manager().health, 3);

    // the car where the first bend turns the left wall: it touches two of its pieces
    const harness::Vec2 joint{-MobilJalanRoad::kHalfWidth, road().localPosition.y - 2.5f};
    car().localPosition = {joint.x + 0.2f, joint.y, kCarStart.z};
    h.Frames(3);
    // A life for each wall touched would leave 1 here.
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
}

} // namespace
} // namespace levels_test
