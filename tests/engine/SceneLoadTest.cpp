/*
 * Checks what a change of scene ends and what it leaves alone. The fixture registers a menu and a
 * game scene that write to one trace, loads the menu and runs a frame, so each test starts in a
 * running scene with an empty trace. A request through SceneManager takes effect at the end of a
 * frame, which is why the tests run one before they look. Objects are then looked up by name
 * again, as those of the old scene are gone.
 */
#include "EngineTestKit.h"
#include "engine/ReactiveProperty.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::ClickAction;
using enginetest::MakeBox;
using enginetest::MakeCanvas;
using enginetest::Trace;
using enginetest::Tracer;
using harness::GameHarness;

namespace {

/// The one manager of a scene, reached through Instance().
class Manager : public Behaviour, public SingleInstance<Manager> {
  public:
    explicit Manager(std::string scene) : sceneName(std::move(scene)) {}
    std::string sceneName;
};

// Its subscriber count therefore shows whether a scene let go of it.
ReactiveProperty<int> g_chapter(1); // a class-wide value: it outlives every scene

/// Holds a subscription, a sequence and a tween, as a level does while it plays.
class Busy : public Behaviour {
  public:
    int steps = 0;

  protected:
    void OnEnable() override {
        // The listener does nothing; the tests only count it.
        Bind(g_chapter.Subscribe([](int) {}));
        StartSequence(Tick());
        Engine::Current().tweens().LocalMoveX(gameObject(), 500, 10);
    }
    Sequence Tick() {
        // Has no end of its own, so a running count of 0 can only mean that the scene's end
        // stopped it.
        for (;;) {
            co_await NextFrame();
            ++steps;
        }
    }
};

/// A scene with a "Go" button that asks for another scene.
void BuildMenu(Scene& s, Trace& trace, const std::string& next) {
    s.CreateRoot("Menu").AddComponent<Manager>("menu");
    auto& canvas = MakeCanvas(s);
    auto& go = MakeBox(canvas, "Go", {0, 0});
    go.AddComponent<Tracer>(trace);
    go.AddComponent<Button>();
    // The name is captured by value because the click comes long after this function has returned.
    go.AddComponent<ClickAction>([next] { SceneManager::LoadScene(next); });
    // Created after the button, so it follows "Go" in the expected traces.
    auto& after = s.CreateRoot("Later");
    after.AddComponent<Tracer>(trace).traceUpdates = true;
    after.AddComponent<Busy>();
}

void BuildGame(Scene& s, Trace& trace) {
    s.CreateRoot("Game").AddComponent<Tracer>(trace);
    s.CreateRoot("GameManager").AddComponent<Manager>("game");
}

struct SceneLoad : ::testing::Test {
    Trace trace; // outlives the harness: hooks write to it while the scene unloads
    GameHarness h;
    void SetUp() override {
        // Registered anew for each test, since the lambdas hold this fixture and its trace.
        SceneRegistry::Register("LoadTestMenu",
                                [this](Scene& s) { BuildMenu(s, trace, "LoadTestGame"); });
        SceneRegistry::Register("LoadTestGame", [this](Scene& s) { BuildGame(s, trace); });
        h.Load("LoadTestMenu");
        h.Frames(1);
        trace.clear();
    }
};

TEST_F(SceneLoad, ARequestDuringAFrameLoadsAtItsEndAfterTheOldSceneIsGone) {
    h.PointerDown(h.ScreenCenterOf(h.Get("Canvas/Go")));
    trace.clear();
    h.PointerUp(); // the click asks for the game scene
    EXPECT_EQ(h.scene().name(), "LoadTestGame");
    // How many fixed steps fall into the frame is not the point here.
    std::erase(trace, "Later.FixedUpdate");
    // "Later.Update" still runs after the click, so the request does not cut the frame short.
    // Every OnDisable comes before the first OnDestroy, and the new scene wakes only after both.
    EXPECT_EQ(trace, (Trace{"Later.Update", "Go.OnDisable", "Later.OnDisable", "Go.OnDestroy",
                            "Later.OnDestroy", "Game.Awake", "Game.OnEnable"}));
}

TEST_F(SceneLoad, SubscriptionsSequencesAndTweensOfTheOldSceneEnd) {
    g_chapter.ResetSilently(2);
    EXPECT_EQ(g_chapter.SubscriberCount(), 1);
    EXPECT_EQ(h.engine().sequences().RunningCount(), 1);
    SceneManager::LoadScene("LoadTestGame");
    h.Frames(1);
    EXPECT_EQ(g_chapter.SubscriberCount(), 0);
    EXPECT_EQ(h.engine().sequences().RunningCount(), 0);
    // The tweens are counted one frame later than the subscriptions and sequences.
    h.Frames(1);
    EXPECT_EQ(h.engine().tweens().ActiveCount(), 0);
    EXPECT_EQ(g_chapter.Value(), 2);
}

TEST_F(SceneLoad, SingleInstanceIsLookedUpAgainInTheNewScene) {
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->sceneName, "menu");
    SceneManager::LoadScene("LoadTestGame");
    h.Frames(1);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->sceneName, "game");
    // Leaves an inactive manager behind, so that the lookup after the reload has to find the new
    // scene's active one.
    h.Get("GameManager").SetActive(false);
    h.Load("LoadTestGame");
    EXPECT_EQ(Manager::Instance()->sceneName, "game");
    // Both managers are named "game", so the name alone could not tell the new one from the old;
    // the object's address does.
    EXPECT_EQ(&Manager::Instance()->gameObject(), &h.Get("GameManager"));
}

TEST_F(SceneLoad, SingleInstanceIsOnlyFoundWhileActive) {
    h.Get("Menu").SetActive(false);
    EXPECT_EQ(Manager::Instance(), nullptr);
    h.Get("Menu").SetActive(true);
    EXPECT_NE(Manager::Instance(), nullptr);
}

TEST_F(SceneLoad, APressFromTheOldSceneClicksNothingInTheNewOne) {
    int clicks = 0;
    SceneRegistry::Register("LoadTestButtons", [&](Scene& s) {
        auto& go = MakeBox(MakeCanvas(s), "Go", {0, 0});
        go.AddComponent<Button>();
        go.AddComponent<ClickAction>([&] { ++clicks; });
    });
    // Both scenes have a button at the canvas centre, so the release lands on a button, though not
    // on the one that was pressed.
    h.PointerDown(h.ScreenCenterOf(h.Get("Canvas/Go")));
    SceneManager::LoadScene("LoadTestButtons");
    h.Frames(1);
    h.PointerUp();
    EXPECT_EQ(clicks, 0);
    // A full tap does count, which shows that the new button works and the 0 above was not a dead
    // button.
    h.Tap("Canvas/Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneLoad, LoadingTheSameSceneAgainStartsItAfresh) {
    GameObject* before = &h.Get("Later");
    before->SetActive(false);
    SceneManager::LoadScene("LoadTestMenu");
    h.Frames(1);
    EXPECT_TRUE(h.IsActive("Later"));
    // The scene was built at the end of the frame, so its sequence has started but not yet passed
    // its first wait.
    EXPECT_EQ(h.Get("Later").GetComponent<Busy>()->steps, 0);
}

} // namespace
