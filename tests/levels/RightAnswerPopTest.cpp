// A right tap gets an answer at once: the tapped word, letter or button swells and springs
// back while the success sequence keeps its own time. A wrong tap gets no pop.

#include "TapLevelFixture.h"
#include "game/widgets/EventTriggerButton.h"

namespace levels_test {
namespace {

struct PopCase {
    int level;
    std::string right; ///< inside the level object
    std::string wrong;
};

const PopCase kCases[] = {
    {1, "Play/Soal/Sembarang", "Play/Soal/pencet"}, // a hidden word of the question
    {27, "Play/Aturan/Rumus/A", "Play/Option1"},    // a letter of the rule on its card
    {2, "Play/Option2", "Play/Option1"},            // an option button with its own feedback
};

void PrintTo(const PopCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.right;
}

class RightAnswerPop : public TapLevelTest, public ::testing::WithParamInterface<PopCase> {
  protected:
    float ScaleOf(const std::string& path) {
        return h.Get(In(GetParam().level, path)).transform().localScale.x;
    }
    double TimeOf(const std::string& clip) {
        for (const auto& played : h.Sounds())
            if (played.clip == clip) return played.time;
        return -1;
    }
};

TEST_P(RightAnswerPop, TheRightTapSwellsAtOnceAndSettlesWhileThePanelKeepsItsTime) {
    const PopCase& c = GetParam();
    StartAt(c.level);
    h.Get(In(c.level, c.wrong)); // the wrong one exists
    ASSERT_TRUE(h.Tap(In(c.level, c.right)));
    h.Frames(5);
    EXPECT_GT(ScaleOf(c.right), 1.15f) << "swells within a few frames of the tap";
    EXPECT_FALSE(h.IsActive(kView + "Win")) << "the panel waits its 0.7 s";
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_NEAR(TimeOf("win") - TimeOf("true"), 0.7, 2 * harness::GameHarness::kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(c.right), 1) << "back to its size by the time the panel is up";
}

TEST_P(RightAnswerPop, AWrongTapDoesNotPop) {
    const PopCase& c = GetParam();
    StartAt(c.level);
    TapOver(In(c.level, c.wrong));
    ASSERT_EQ(manager().health, 2);
    h.Frames(5);
    EXPECT_FLOAT_EQ(ScaleOf(c.right), 1);
    // A button shakes back from its press anyway; a word has nothing to show.
    if (!h.Get(In(c.level, c.wrong)).GetComponent<Fernhollow::EventTriggerButton>()) {
        EXPECT_FLOAT_EQ(ScaleOf(c.wrong), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RightAnswerPop, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

} // namespace
} // namespace levels_test
