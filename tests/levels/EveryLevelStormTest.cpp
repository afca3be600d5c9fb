// Every level of the catalogue, entered from a fresh launch and given a storm of careless
// input: taps anywhere, swipes, pinches, the back key, shakes, a turned phone and typing.
// Whatever a level does with it, the game must not crash, and while the game scene is up
// exactly one level is playing.

#include "TapLevelFixture.h"
#include "engine/Engine.h"

#include <random>

namespace levels_test {
namespace {

class EveryLevelStorm : public TapLevelTest, public ::testing::WithParamInterface<int> {
  protected:
    harness::Vec2 AnyPoint(std::mt19937& rng) {
        std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
        return {x(rng), y(rng)};
    }

    void Storm(std::mt19937& rng) {
        std::uniform_int_distribution<int> pick(0, 9);
        for (int i = 0; i < 40; ++i) {
            switch (pick(rng)) {
            case 0:
                h.DragScreen(AnyPoint(rng), AnyPoint(rng), 4);
                break;
            case 1:
                h.Pinch(AnyPoint(rng), 100, 400, 4);
                break;
            case 2:
                h.PressBack();
                break;
            case 3:
                h.Shake();
                break;
            case 4:
                h.SetAcceleration({0, 1, 0});
                break;
            case 5:
                h.Type("Ünïcødé 🙃 \xff\xfe", 1);
                break;
            default:
                h.TapScreen(AnyPoint(rng));
                break;
            }
            h.Frames(3);
        }
        h.SetAcceleration({0, -1, 0});
        h.Seconds(2);
    }

    int ActiveLevels() {
        engine::GameObject* levels = h.Find("Canvas/Levels");
        if (!levels) return -1;
        int active = 0;
        for (const auto& level : levels->children())
            active += level->activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_P(EveryLevelStorm, SurvivesCarelessInputAndKeepsOneLevelPlaying) {
    const int level = GetParam();
    StartAt(level);
    ASSERT_EQ(ActiveLevels(), 1) << "level " << level << " did not start alone";
    std::mt19937 rng(static_cast<unsigned>(level));
    Storm(rng);
    const std::string scene = h.scene().name();
    ASSERT_TRUE(scene == "Main" || scene == "Menu") << "ended in scene " << scene;
    if (scene == "Main") {
        EXPECT_EQ(ActiveLevels(), 1) << "after the storm on level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevelStorm, ::testing::Range(1, kPlayableLevelCount + 1));

} // namespace
} // namespace levels_test
