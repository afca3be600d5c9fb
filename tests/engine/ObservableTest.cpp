#include "EngineTestKit.h"
#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

TEST(Observable, NewSubscriberGetsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> level(7);
    std::vector<int> seen;
    auto sub = level.Subscribe([&](int v) { seen.push_back(v); });
    level.SetValue(7);
    level.SetValue(8);
    level.SetValue(8);
    level.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 7}));
    sub.Unsubscribe();
    level.SetValue(9);
    EXPECT_EQ(seen.back(), 7);
    EXPECT_EQ(level.Value(), 9);
}

TEST(Observable, NotificationArrivesBeforeTheSetReturns) {
    ReactiveProperty<std::string> text("a");
    std::string mirrored;
    auto sub = text.Subscribe([&](const std::string& v) { mirrored = v; });
    text.SetValue("b");
    EXPECT_EQ(mirrored, "b");
}

TEST(Observable, SubscribingAndUnsubscribingInsideANotificationIsSafe) {
    ReactiveProperty<bool> paused(false);
    std::vector<std::string> calls;
    Subscription first, second, late;
    first = paused.Subscribe([&](bool v) {
        calls.push_back("first " + std::to_string(v));
        if (!v) return;
        second.Unsubscribe(); // removed before its turn: it hears nothing
        late = paused.Subscribe([&](bool w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = paused.Subscribe([&](bool v) { calls.push_back("second " + std::to_string(v)); });
    paused.SetValue(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1"}));
    EXPECT_EQ(paused.SubscriberCount(), 2);
}

TEST(Observable, ASetInsideANotificationWinsOverTheOlderValue) {
    ReactiveProperty<int> hearts(3);
    std::vector<int> heardByLater;
    auto clamp = hearts.Subscribe([&](int v) {
        if (v < 0) hearts.SetValue(0);
    });
    auto later = hearts.Subscribe([&](int v) { heardByLater.push_back(v); });
    hearts.SetValue(-1);
    EXPECT_EQ(hearts.Value(), 0);
    EXPECT_EQ(heardByLater, (std::vector<int>{3, 0}));
}

TEST(Observable, SignalListenerMayEndItsOwnSubscription) {
    Signal<> clicks;
    int heard = 0;
    Subscription once;
    once = clicks.Subscribe([&] {
        ++heard;
        once.Unsubscribe();
    });
    clicks.Emit();
    clicks.Emit();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(clicks.ListenerCount(), 0);
}

TEST(Observable, SubscriptionOutlivingItsSignalEndsSafely) {
    Subscription sub;
    {
        Signal<int> s;
        sub = s.Subscribe([](int) {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
    sub.Unsubscribe();
    sub.Unsubscribe();
}

ReactiveProperty<int> g_currentLevel(1);

/// Follows the current level from every activation, as the level label does.
class LevelLabel : public Behaviour {
  public:
    std::vector<int> shown;

  protected:
    void OnEnable() override {
        Bind(g_currentLevel.Subscribe([this](int v) { shown.push_back(v); }));
    }
};

TEST(Observable, BoundSubscriptionEndsOnDeactivationAndIsTakenAgainOnce) {
    g_currentLevel.ResetSilently(1);
    GameHarness h;
    LevelLabel* label = nullptr;
    h.Build([&](Scene& s) {
        label = &s.CreateRoot("Screen").AddChild("Label").AddComponent<LevelLabel>();
    });
    g_currentLevel.SetValue(2);
    h.Get("Screen").SetActive(false); // the parent going hides the label too
    g_currentLevel.SetValue(3);
    EXPECT_EQ(g_currentLevel.SubscriberCount(), 0);
    h.Get("Screen").SetActive(true);
    g_currentLevel.SetValue(4);
    EXPECT_EQ(label->shown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g_currentLevel.SubscriberCount(), 1);
}

TEST(Observable, BoundSubscriptionsEndWithTheScene) {
    g_currentLevel.ResetSilently(1);
    {
        GameHarness h;
        h.Build([&](Scene& s) { s.CreateRoot("Label").AddComponent<LevelLabel>(); });
        EXPECT_EQ(g_currentLevel.SubscriberCount(), 1);
    }
    EXPECT_EQ(g_currentLevel.SubscriberCount(), 0);
    g_currentLevel.SetValue(5); // nobody left to call
}

/// Takes its button's clicks on every activation, as every level does.
class TapCounter : public Behaviour {
  public:
    Button* answerBtn = nullptr;
    int taps = 0;

  protected:
    void OnEnable() override {
        Bind(answerBtn->onClick().Subscribe([this] { ++taps; }));
    }
};

TEST(Observable, ClicksTakenOnEveryActivationArriveOncePerTap) {
    GameHarness h;
    TapCounter* level = nullptr;
    h.Build([&](Scene& s) {
        auto& canvas = enginetest::MakeCanvas(s);
        auto& levelGmb = canvas.AddChild("Level");
        levelGmb.SetActive(false);
        level = &levelGmb.AddComponent<TapCounter>();
        level->answerBtn = &enginetest::MakeBox(levelGmb, "Answer", {0, 0}).AddComponent<Button>();
    });
    for (int shown = 0; shown < 3; ++shown) {
        h.Get("Canvas/Level").SetActive(true);
        h.Get("Canvas/Level").SetActive(false);
    }
    h.Get("Canvas/Level").SetActive(true);
    h.Tap("Canvas/Level/Answer");
    EXPECT_EQ(level->taps, 1);
    EXPECT_EQ(level->answerBtn->onClick().ListenerCount(), 1);
}

} // namespace
