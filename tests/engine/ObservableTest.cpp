/*
 * Checks when listeners of ReactiveProperty and Signal are called and when their subscriptions
 * end. A property calls a new subscriber at once with its current value and later on changes; a
 * signal calls its listeners on Emit alone. The first tests use both directly, including changes
 * made from inside a notification. The later ones bind subscriptions to behaviours in a scene and
 * count listeners after switching off, unloading or moving, because a leftover one would be called
 * twice or after its owner is gone.
 */
#include "EngineTestKit.h"
#include "base/Signal.h"
#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

TEST(Observable, NewSubscriberGetsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> level(7);
    std::vector<int> seen;
    // Subscribing delivers 7 straight away. Setting 7 again and the second 8 change nothing and
    // are not reported, which leaves 7, 8, 7.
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
    // They live outside the handlers because a subscription ends with its owner: a local "late"
    // would be gone as soon as the first handler returned.
    base::Subscription first, second, late;
    first = paused.Subscribe([&](bool v) {
        calls.push_back("first " + std::to_string(v));
        // Subscribing calls this handler with false, before "second" has been taken; only the
        // later true should go on.
        if (!v) return;
        second.Unsubscribe(); // removed before its turn: it hears nothing
        late = paused.Subscribe([&](bool w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = paused.Subscribe([&](bool v) { calls.push_back("second " + std::to_string(v)); });
    paused.SetValue(true);
    // "late 1" is the current value handed over on subscribing. The notification still under way
    // doesn't call the newcomer again, or the entry would appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 1"}));
    EXPECT_EQ(paused.SubscriberCount(), 2);
}

TEST(Observable, ASetInsideANotificationWinsOverTheOlderValue) {
    ReactiveProperty<int> hearts(3);
    std::vector<int> heardByLater;
    auto clamp = hearts.Subscribe([&](int v) {
        // The inner set runs its own full notification, so "later" hears 0 from there. The outer
        // one must then drop its outdated -1 instead of delivering it afterwards, or listeners
        // would end up with a value the property no longer has.
        if (v < 0) hearts.SetValue(0);
    });
    auto later = hearts.Subscribe([&](int v) { heardByLater.push_back(v); });
    hearts.SetValue(-1);
    EXPECT_EQ(hearts.Value(), 0);
    EXPECT_EQ(heardByLater, (std::vector<int>{3, 0}));
}

TEST(Observable, SignalListenerMayEndItsOwnSubscription) {
    base::Signal<> clicks;
    int heard = 0;
    base::Subscription once;
    // A signal calls nobody on subscribing, so "once" is assigned before the listener first uses
    // it.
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
    base::Subscription sub;
    {
        // The signal dies before the subscription, which must then report itself inactive and
        // accept repeated Unsubscribe calls without touching the signal.
        base::Signal<int> s;
        sub = s.Subscribe([](int) {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
    sub.Unsubscribe();
    sub.Unsubscribe();
}

// Shared by the tests below and outliving their scenes, so each test resets the value first, and a
// binding left behind would show in its subscriber count.
ReactiveProperty<int> g_currentLevel(1);

/// Follows the current level from every activation, as the level label does.
class LevelLabel : public Behaviour {
  public:
    std::vector<int> shown;

  protected:
    void OnEnable() override {
        // Bind ties the subscription to the behaviour's active time. OnEnable runs on every
        // activation, so without that each return would add another subscriber.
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
    // Nobody hears this 3 when it is set. It reaches the label on reactivation, as the current
    // value given to a new subscriber.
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
        // The inner scope destroys the harness, and the scene with it, before the count is checked
        // again.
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

/// How a level is switched off and on again: its object hidden, or its own enabled flag.
struct SwitchCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it must not capture anything.
    void (*set)(TapCounter& level, bool on);
};

class SwitchedOff : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchedOff, ClicksTakenOnEverySwitchOnArriveOncePerTapAndNotWhileOff) {
    GameHarness h;
    TapCounter* level = nullptr;
    h.Build([&](Scene& s) {
        auto& canvas = enginetest::MakeCanvas(s);
        auto& levelGmb = canvas.AddChild("Level");
        level = &levelGmb.AddComponent<TapCounter>();
        // The button is a sibling of the level, not its child, so it can still be tapped while the
        // level's object is hidden.
        level->answerBtn = &enginetest::MakeBox(canvas, "Answer", {0, 0}).AddComponent<Button>();
        GetParam().set(*level, false);
    });
    // Three rounds of on and off; bindings that survived being switched off would leave 3
    // listeners instead of 0.
    for (int shown = 0; shown < 3; ++shown) {
        GetParam().set(*level, true);
        GetParam().set(*level, false);
    }
    h.Tap("Canvas/Answer");
    EXPECT_EQ(level->taps, 0) << "a level switched off hears no taps";
    EXPECT_EQ(level->answerBtn->onClick().ListenerCount(), 0);

    GetParam().set(*level, true);
    h.Tap("Canvas/Answer");
    EXPECT_EQ(level->taps, 1);
    EXPECT_EQ(level->answerBtn->onClick().ListenerCount(), 1);
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Observable, SwitchedOff,
                         ::testing::Values(SwitchCase{"ObjectDeactivated",
                                                      [](TapCounter& level, bool on) {
                                                          level.gameObject().SetActive(on);
                                                      }},
                                           SwitchCase{"BehaviourDisabled",
                                                      [](TapCounter& level, bool on) {
                                                          level.SetEnabled(on);
                                                      }}),
                         [](const auto& row) { return std::string(row.param.name); });

/// Listens to a signal that outlives it, as a screen listens to a class-wide value.
struct Listener {
    explicit Listener(base::Signal<>& signal, int& heard)
        : sub(signal.Subscribe([this, &heard] { heard += alive ? 1 : 100; })) {}
    ~Listener() { alive = false; }
    // Members are initialised in this order, so the flag is set before the subscription is taken.
    // On the way out the destructor clears it first, and then "sub" ends the subscription.
    bool alive = true;
    base::Subscription sub;
};

TEST(Observable, ASubscriptionEndsWithItsOwnerUnlessMovedOn) {
    base::Signal<> everLasting;
    int heard = 0;
    { Listener gone(everLasting, heard); }
    everLasting.Emit();
    EXPECT_EQ(heard, 0) << "a listener whose owner is gone is never called";
    EXPECT_EQ(everLasting.ListenerCount(), 0);

    base::Subscription kept;
    {
        base::Subscription taken = everLasting.Subscribe([&] { ++heard; });
        // After the move "taken" owns nothing, so leaving the scope doesn't end the subscription.
        kept = std::move(taken);
    }
    everLasting.Emit();
    EXPECT_EQ(heard, 1) << "moved on, it lives where it went";

    kept = everLasting.Subscribe([&] { heard += 10; });
    everLasting.Emit();
    // 1 from before plus 10 from the new listener. Had the old one stayed connected, the sum would
    // be 12.
    EXPECT_EQ(heard, 11) << "a subscription given a new one ends the old one";
    EXPECT_EQ(everLasting.ListenerCount(), 1);
}

} // namespace
