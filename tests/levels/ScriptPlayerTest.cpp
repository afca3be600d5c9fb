// The program's input-file player on the harness: what a script may and may not do to the
// real game scene, as the solution scripts rely on it.

#include "support/ScriptPlayer.h"

#include "TapLevelFixture.h"
#include "engine/Engine.h"

namespace levels_test {
namespace {

constexpr int kPencetBlank = 22;

class ScriptPlayer : public TapLevelTest {};

TEST_F(ScriptPlayer, AFingerReachesOnlyWhatIsOnTheScreen) {
    StartAt(kPencetBlank);
    // The word waits beside the screen until the cards are swiped aside.
    const auto problems = harness::PlayScript(
        h, "tap \"Canvas/Levels/Pencet Blank/Play/Geser/Kartu2/Blank\"\nwait 1\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("is off the screen"), std::string::npos) << problems[0];
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

TEST_F(ScriptPlayer, UnreadableLinesAndMissingObjectsAreReported) {
    StartAt(kPencetBlank);
    EXPECT_EQ(harness::PlayScript(h, "tap\n").size(), 1u) << "a line that cannot be read";
    const auto problems = harness::PlayScript(h, "tap Canvas/Nowhere\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no object at \"Canvas/Nowhere\""), std::string::npos);
}

TEST_F(ScriptPlayer, PhoneKeysMoveTheSimulatedPhoneAsInTheProgram) {
    StartAt(kPencetBlank);
    float highest = -1;
    const auto problems = harness::PlayScript(h, "key b 0.5\nwait 0.5\n", [&] {
        highest = std::max(highest, engine::Input::acceleration().y);
    });
    EXPECT_TRUE(problems.empty());
    EXPECT_GT(highest, 0.9f) << "held B turns the phone upside down";
    EXPECT_LT(engine::Input::acceleration().y, -0.9f) << "let go, it is upright again";
}

} // namespace
} // namespace levels_test
