// Level 8, "Bang Tigor": pushing the big man does nothing; one tap on his anu floors him.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"

#include <set>
#include <vector>

namespace levels_test {
namespace {

// Taps the figure and reads the result from which of six scene objects are active, along with the
// sounds and the health. Standing and Floored name opposite states of the same six objects, so a
// switch that stops halfway satisfies neither. Two cases click the button component directly,
// going round the finger's hit test, to check a repeated hit and a hit after entering again.
constexpr int kLevel = 8;
const std::string kStanding = In(kLevel, "Play/BangTigor");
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
    // Spelled out instead of negating Standing(), which would also accept a scene where just one
    // of the pieces had changed.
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
    EXPECT_EQ(h.Get(kStanding).transform().localScale, (base::Vec3{2, 2, 1}));
    // Three pushes match the three hearts, so a penalty for each would leave no health at the
    // check below.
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

// A glint shows now and then on one spot of him after another; it takes no tap, even lying
// over the anu at its brightest, and goes down with him.
TEST_F(BangTigor, TheGlintOverHimInvitesAPokeAndTakesNoTap) {
    StartAt(kLevel);
    // The reference is read again after he is floored, so the glint has to be hidden with him and
    // not destroyed.
    engine::GameObject& glint = h.Get(kStanding + "/Kilau");
    std::vector<base::Vec2> visited;
    auto bright = [&] { return glint.transform().localScale.x > 0.9f; };
    for (int shine = 0; shine < 5; ++shine) {
        ASSERT_TRUE(h.Until(bright, 3));
        visited.push_back(glint.transform().AnchoredPosition());
        // Waits for the glint to shrink again before the next pass; otherwise the loop could
        // record the same shine five times.
        ASSERT_TRUE(h.Until([&] { return !bright(); }, 1));
    }
    // The set drops equal pairs, so five entries mean five different places. The assertions in the
    // loop leave the test on failure, so all five indexes exist here.
    const std::set<std::pair<float, float>> spots({{visited[0].x, visited[0].y},
                                                   {visited[1].x, visited[1].y},
                                                   {visited[2].x, visited[2].y},
                                                   {visited[3].x, visited[3].y},
                                                   {visited[4].x, visited[4].y}});
    EXPECT_EQ(spots.size(), 5u) << "five spots in turn";
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_TRUE(Standing());

    const base::Vec2 anu = h.Get(kAnu).transform().AnchoredPosition();
    // Closer than 40 units counts as lying over the anu: an offset of (24, 30) is about 38.4 long
    // and passes, (30, 30) is about 42.4 and does not.
    ASSERT_TRUE(h.Until(
        [&] { return bright() && (glint.transform().AnchoredPosition() - anu).Length() < 40; },
        15));
    ASSERT_TRUE(h.Tap(kAnu)) << "the glint lies over the anu and takes the tap";
    EXPECT_TRUE(Floored());
    EXPECT_FALSE(glint.activeInHierarchy());
}

TEST_F(BangTigor, ASecondHitOnceHeIsDownDoesNothing) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kAnu));
    // The button went out of sight with the standing figure, so the second hit is made on the
    // component. The counts of one below are those of the first tap.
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
    // Forgets the punch of the first visit. A count of two below would then point to a click
    // handled twice after entering again.
    h.ClearSounds();
    h.Get(kAnu).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(h.CountSound("punch"), 1) << "he can be floored again";
    EXPECT_TRUE(Floored());
}

} // namespace
} // namespace levels_test
