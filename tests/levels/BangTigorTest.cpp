// Level 8, "Bang Tigor": pushing the big man does nothing; one tap on his anu floors him.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"

namespace levels_test {
namespace {

// The tests tap scene objects by path, then read back the visible pieces, the sounds and the way
// to the next level. Standing and Floored demand opposite states of the same six objects, so
// passing either one also rules out a scene that has switched only halfway.
constexpr int kLevel = 8;
const std::string kStanding = In(kLevel, "Play/BangTigor");
// Built from kStanding, so it must stay below it: strings at namespace scope are initialised in
// the order they are written.
const std::string kAnu = kStanding + "/Anu";

class BangTigor : public TapLevelTest {
  protected:
    /// The pieces of the scene shown while he stands, then those shown once he is down.
    bool Standing() {
        return h.IsActive(kStanding) && h.IsActive(In(kLevel, "Play/Panah")) &&
               h.IsActive(In(kLevel, "Play/Question")) &&
               !h.IsActive(In(kLevel, "Play/BangTigorJatuh")) &&
               !h.IsActive(In(kLevel, "Play/Omongan")) && !h.IsActive(In(kLevel, "Play/Bangke"));
    }
    bool Floored() {
        return !h.IsActive(kStanding) && !h.IsActive(In(kLevel, "Play/Panah")) &&
               !h.IsActive(In(kLevel, "Play/Question")) &&
               h.IsActive(In(kLevel, "Play/BangTigorJatuh")) &&
               h.IsActive(In(kLevel, "Play/Omongan")) && h.IsActive(In(kLevel, "Play/Bangke"));
    }
};

TEST_F(BangTigor, PushingHisBodyDoesNothing) {
    StartAt(kLevel);
    EXPECT_TRUE(Standing());
    EXPECT_EQ(h.Get(kStanding).transform().localScale, (engine::Vec3{2, 2, 1}));
    // Three pushes match the three lives, and health must still read 3 afterwards.
    for (int push = 0; push < 3; ++push)
        ASSERT_TRUE(h.Tap(kStanding)) << "the body takes the push";
    h.Seconds(1);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_EQ(manager().health, 3);
    EXPECT_TRUE(Standing());
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

TEST_F(BangTigor, OneTapOnHisAnuFloorsHimAndWins) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kAnu));
    EXPECT_EQ(h.CountSound("punch"), 1);
    EXPECT_EQ(Bubbles(), 0) << "the punch is the tap's only sound";
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(Floored());
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
}

TEST_F(BangTigor, ASecondHitOnceHeIsDownDoesNothing) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kAnu));
    // The button hangs under the body, which is hidden by now, so the click is raised on the
    // component itself instead of through a finger tap.
    h.Get(kAnu).GetComponent<engine::Button>()->Click();
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("punch"), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(Floored());
}

TEST_F(BangTigor, EnteringAgainStandsHimUpAgain) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kAnu));
    ReenterLevel();
    EXPECT_TRUE(Standing());
    // Drops the punch of the first fall, so the count of 1 below belongs to the second one alone
    // and would be 2 if re-entering had wired the button twice.
    h.ClearSounds();
    h.Get(kAnu).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(h.CountSound("punch"), 1) << "he can be floored again";
    EXPECT_TRUE(Floored());
}

} // namespace
} // namespace levels_test
