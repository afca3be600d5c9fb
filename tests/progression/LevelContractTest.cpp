/*
 * Plays probe levels in the full game scene and checks, mostly by counting the sounds heard since
 * set-up, what key presses, right answers and wrong answers do.
 */
#include "LevelSequenceFixture.h"

namespace progression_test {
namespace {

/// Probe levels inside the whole game scene, game screen and sounds included.
class LevelContract : public LevelSequence {
  protected:
    void SetUp() override {
        LevelSequence::SetUp();
        h.Build([this](engine::Scene& scene) { BuildMainScene(scene, levels); });
        h.Frames(1);
        // Sounds of the scene's first frame are dropped, so that the counts below start at zero.
        h.ClearSounds();
    }
    int Count(const std::string& prefix) { return h.CountSoundsStartingWith(prefix); }
};

TEST_F(LevelContract, EveryKeyPressSoundsATapEffect) {
    probe(1).Keyboard("a");
    probe(1).Keyboard("backspace");
    EXPECT_EQ(Count("bubble"), 2);
}

TEST_F(LevelContract, ARightAnswerSoundsTrueAndWaitsForTheSuccessPanel) {
    probe(1).WinNow(false, false);
    EXPECT_EQ(Count("true"), 1);
    // Nobody presses continue during this second; a level that moved on by itself would show as 2.
    h.Seconds(1);
    EXPECT_EQ(current(), 1) << "continue on the success panel moves on";
}

TEST_F(LevelContract, AWrongAnswerSoundsFalseAndCostsALife) {
    probe(1).LoseNow();
    EXPECT_EQ(Count("false"), 1);
    EXPECT_EQ(manager().health, 2);
}

} // namespace
} // namespace progression_test
