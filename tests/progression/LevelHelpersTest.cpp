// The helpers every level uses: tap bindings that sound, survive a missing wire and end with
// the level, and waits that do nothing once their level was left.

#include "ProgressionTestKit.h"
#include "engine/ui/Button.h"
#include "game/progression/WaitManager.h"

namespace progression_test {
namespace {

/// A level with one wired button, one left unwired and a wait it can start.
class HelperLevel : public Level {
  public:
    engine::Button* wiredBtn = nullptr;
    engine::Button* missingBtn = nullptr;
    int taps = 0, waitsRun = 0;
    void StartWait(float seconds) {
        WaitThen(seconds, [this] { ++waitsRun; });
    }

  protected:
    void OnEnable() override {
        OnTap(wiredBtn, "wiredBtn", [this] { ++taps; });
        OnTap(missingBtn, "missingBtn", [this] { ++taps; });
    }
};

class LevelHelpers : public FreshRun {
  protected:
    void SetUp() override {
        FreshRun::SetUp();
        h.Build([this](engine::Scene& scene) {
            scene.CreateRoot("WaitManager").AddComponent<WaitManager>();
            engine::GameObject& level = scene.CreateRoot("Helper");
            helper = &level.AddComponent<HelperLevel>();
            engine::GameObject& button = level.AddChild("Wired");
            helper->wiredBtn = &button.AddComponent<engine::Button>();
        });
        h.Frames(1);
    }

    void Click() { helper->wiredBtn->Click(); }
    void Reenter() {
        helper->gameObject().SetActive(false);
        helper->gameObject().SetActive(true);
    }

    HelperLevel* helper = nullptr;
    harness::GameHarness h;
};

TEST_F(LevelHelpers, AMissingWireIsNamedAndTheOtherButtonsStillWork) {
    EXPECT_TRUE(h.LogContains("Level: Helper has no missingBtn; its taps do nothing"));
    Click();
    EXPECT_EQ(helper->taps, 1);
}

TEST_F(LevelHelpers, EachTapRunsOnceAcrossReentriesAndEndsWithTheLevel) {
    Reenter();
    Reenter();
    Click();
    EXPECT_EQ(helper->taps, 1) << "a re-entered level binds its taps once";
    helper->gameObject().SetActive(false);
    Click();
    EXPECT_EQ(helper->taps, 1) << "a level switched off takes no taps";
}

TEST_F(LevelHelpers, AWaitRunsWhileItsLevelStaysOnAndNeverAfterItWasLeft) {
    helper->StartWait(0.5f);
    h.Seconds(0.6);
    EXPECT_EQ(helper->waitsRun, 1);

    helper->StartWait(0.5f);
    Reenter(); // left and entered again before the wait was due
    h.Seconds(0.6);
    EXPECT_EQ(helper->waitsRun, 1) << "the wait of an earlier visit does not reach this one";
}

} // namespace
} // namespace progression_test
