/*
 * Pins down the order in which objects wake, start, update, switch off and are destroyed. Tracer
 * components append "Name.Hook" to a shared trace, and each test builds a scene, clears the trace
 * where earlier hooks don't matter, and compares the rest exactly. A hook that is missing,
 * repeated or out of order therefore fails the test. The timing tests use frame numbers instead:
 * Shower activates a panel from a chosen phase of the frame, and FirstFrames on that panel notes
 * when its own hooks first ran.
 */
#include "EngineTestKit.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Trace;
using enginetest::Tracer;
using harness::GameHarness;

namespace {

TEST(Lifecycle, ParentsWakeBeforeChildrenAndObjectsBuiltInactiveWait) {
    // Declared before the harness so that it outlives the tracers writing to it.
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) {
        auto& a = s.CreateRoot("A");
        a.AddComponent<Tracer>(trace);
        a.AddChild("B").AddComponent<Tracer>(trace);
        auto& c = a.AddChild("C");
        c.AddComponent<Tracer>(trace);
        // C already has its component here and still isn't woken, so nothing wakes while the build
        // callback runs. It is the state at the end of the callback that counts.
        c.SetActive(false);
    });
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    trace.clear();
    h.Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Start", "B.Start"}));
    trace.clear();
    h.Get("A/C").SetActive(true);
    // No C.Start yet: activation wakes an object at once, but Start waits for a frame.
    EXPECT_EQ(trace, (Trace{"C.Awake", "C.OnEnable"}));
}

TEST(Lifecycle, AwakeAndStartRunOnceAcrossReactivations) {
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) { s.CreateRoot("A").AddComponent<Tracer>(trace); });
    h.Frames(1);
    trace.clear();
    // A frame runs after each round, so a second Start would have its chance to show up in the
    // trace.
    for (int i = 0; i < 2; ++i) {
        h.Get("A").SetActive(false);
        h.Get("A").SetActive(true);
        h.Frames(1);
    }
    EXPECT_EQ(trace, (Trace{"A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST(Lifecycle, DeactivationRunsParentsBeforeChildrenAndSkipsInactiveOnes) {
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) {
        auto& a = s.CreateRoot("A");
        a.AddComponent<Tracer>(trace);
        auto& b = a.AddChild("B");
        b.AddComponent<Tracer>(trace);
        b.AddChild("B1").AddComponent<Tracer>(trace);
        auto& c = a.AddChild("C");
        c.AddComponent<Tracer>(trace);
        c.SetActive(false);
    });
    trace.clear();
    h.Get("A").SetActive(false);
    // C was already inactive, so it gets no second OnDisable. B1 is reached through its parents
    // and keeps its own active flag, which is why activeSelf and activeInHierarchy differ below.
    EXPECT_EQ(trace, (Trace{"A.OnDisable", "B.OnDisable", "B1.OnDisable"}));
    EXPECT_FALSE(h.Get("A/B/B1").activeInHierarchy());
    EXPECT_TRUE(h.Get("A/B/B1").activeSelf());
}

// The hearts switch their cycling component on and off while the heart object stays shown.
TEST(Lifecycle, OwnEnabledFlagSwitchesOneBehaviourAlone) {
    Trace trace;
    GameHarness h;
    Tracer* cycling = nullptr;
    h.Build([&](Scene& s) {
        auto& heart = s.CreateRoot("Heart");
        // Two tracers share one object, so each gets a label of its own to tell their entries
        // apart.
        heart.AddComponent<Tracer>(trace, "view");
        cycling = &heart.AddComponent<Tracer>(trace, "cycling");
        // With updates traced, the frames run after the switch-off would add "cycling.Update"
        // entries if the disabled behaviour were still updated.
        cycling->traceUpdates = true;
    });
    h.Frames(1);
    trace.clear();
    cycling->SetEnabled(false);
    h.Frames(2);
    EXPECT_EQ(trace, (Trace{"cycling.OnDisable"}));
    EXPECT_FALSE(cycling->isActiveAndEnabled());
    trace.clear();
    cycling->SetEnabled(true);
    EXPECT_EQ(trace, (Trace{"cycling.OnEnable"}));
    // A disabled behaviour hears nothing of its object's switching.
    cycling->SetEnabled(false);
    h.Get("Heart").SetActive(false);
    h.Get("Heart").SetActive(true);
    // The first entry comes from the SetEnabled(true) above, as the trace was not cleared after
    // it. Only "view" reacts to the object going off and on.
    EXPECT_EQ(trace,
              (Trace{"cycling.OnEnable", "cycling.OnDisable", "view.OnDisable", "view.OnEnable"}));
}

TEST(Lifecycle, BehaviourDisabledBeforeActivationWakesButStartsOnlyWhenEnabled) {
    Trace trace;
    GameHarness h;
    Tracer* t = nullptr;
    h.Build([&](Scene& s) {
        t = &s.CreateRoot("A").AddComponent<Tracer>(trace);
        // The object is active but the behaviour is not: Awake depends on the object alone, while
        // OnEnable and Start also need the enabled flag.
        t->SetEnabled(false);
    });
    h.Frames(2);
    EXPECT_EQ(trace, (Trace{"A.Awake"}));
    t->SetEnabled(true);
    h.Frames(1);
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.Start"}));
}

/// Records the frame of its Start and of its first Update and FixedUpdate.
class FirstFrames : public Behaviour {
  public:
    // Zero means "not yet run", so the frame count must be above zero by the time these hooks are
    // called.
    std::uint64_t start = 0, update = 0;
    bool fixedBeforeStart = false;

  protected:
    void Start() override { start = Time::frameCount(); }
    void Update() override {
        if (!update) update = Time::frameCount();
    }
    void FixedUpdate() override { fixedBeforeStart = fixedBeforeStart || !start; }
};

// The points of a frame from which an object can be shown. The first two come before the frame's
// Start calls, the last two after them.
enum class Phase { FixedStep, PointerEvent, Update, Sequence };

/// Shows its target from the phase it is told, once armed.
class Shower : public Behaviour {
  public:
    GameObject* target = nullptr;
    Phase phase = Phase::Update;
    bool armed = false;
    std::uint64_t shownIn = 0;

    // Called over and over by the polling phases, so it acts on the first call after arming and
    // ignores the rest. Without the shownIn check the recorded frame would keep moving on.
    void Show() {
        if (!armed || shownIn) return;
        target->SetActive(true);
        shownIn = Time::frameCount();
    }

  protected:
    void Start() override {
        if (phase == Phase::Sequence) StartSequence(Poll());
    }
    void FixedUpdate() override {
        if (phase == Phase::FixedStep) Show();
    }
    void Update() override {
        if (phase == Phase::Update) Show();
    }
    // Tries once a frame for as long as the sequence runs. The co_await hands control back;
    // without it the loop would never let the frame finish.
    Sequence Poll() {
        for (;;) {
            Show();
            co_await NextFrame();
        }
    }
};

struct StartCase {
    Phase phase;
    int framesAfterShowing; // until Start and the first Update
};

class StartTiming : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTiming, StartRunsBeforeTheFirstUpdateInTheFrameTheUpdatePhaseIsReached) {
    GameHarness h;
    Shower* shower = nullptr;
    FirstFrames* shown = nullptr;
    // Keeps the click handler connected, since a subscription ends with its owner. It is declared
    // after the harness and so ends before the scene goes.
    base::Subscription showOnClick;
    h.Build([&](Scene& s) {
        auto& canvas = enginetest::MakeCanvas(s);
        shower = &canvas.AddComponent<Shower>();
        shower->phase = GetParam().phase;
        auto& button = enginetest::MakeBox(canvas, "Button", {0, 0});
        showOnClick = button.AddComponent<Button>().onClick().Subscribe([&] { shower->Show(); });
        auto& panel = canvas.AddChild("Panel");
        shown = &panel.AddComponent<FirstFrames>();
        panel.SetActive(false);
        shower->target = &panel;
    });
    h.Frames(1);
    // Armed after one full frame, so the panel is shown in a running scene and not during the
    // scene's own first Start calls.
    shower->armed = true;
    // The other phases call Show by themselves; only this one needs a tap to trigger it.
    if (GetParam().phase == Phase::PointerEvent) h.Tap("Canvas/Button");
    h.Seconds(0.1);
    ASSERT_NE(shower->shownIn, 0u);
    // Shown in frame 5 from a fixed step or a click, the panel starts in frame 5 too. Shown in
    // frame 5 from an Update or a sequence, it has missed that frame's Start calls and starts in
    // frame 6.
    EXPECT_EQ(shown->start, shower->shownIn + GetParam().framesAfterShowing);
    EXPECT_EQ(shown->update, shown->start);
    EXPECT_FALSE(shown->fixedBeforeStart);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, StartTiming,
                         ::testing::Values(StartCase{Phase::FixedStep, 0},
                                           StartCase{Phase::PointerEvent, 0},
                                           StartCase{Phase::Update, 1},
                                           StartCase{Phase::Sequence, 1}));

TEST(Lifecycle, HooksMayChangeActivityOfTheObjectBeingSwitched) {
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) {
        auto& level = s.CreateRoot("Level");
        auto& t = level.AddComponent<Tracer>(trace);
        level.AddChild("Part").AddComponent<Tracer>(trace);
        // Inactive from the build on, so the hook below first fires in the SetActive(true) of the
        // test and not while the scene is being built.
        level.SetActive(false);
        // A level that hides itself again as soon as it is shown.
        t.onHook = [&level](const std::string& hook) {
            // This runs inside the outer SetActive(true). The outer call must notice the change
            // and stop before it reaches Part, which is why Part leaves no trace at all, not even
            // an Awake. Level gets no Start either, being inactive again when the frame runs.
            if (hook == "OnEnable") level.SetActive(false);
        };
    });
    h.Get("Level").SetActive(true);
    h.Frames(1);
    EXPECT_EQ(trace, (Trace{"Level.Awake", "Level.OnEnable", "Level.OnDisable"}));
    EXPECT_FALSE(h.IsActive("Level/Part"));
}

TEST(Lifecycle, ObjectsAddedAtRunTimeWakeAtOnceAndStartBeforeTheirFirstUpdate) {
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) { s.CreateRoot("A"); });
    auto& t = h.Get("A").AddChild("B").AddComponent<Tracer>(trace);
    // Set after AddComponent has already run Awake and OnEnable, yet before the first frame, so no
    // update is missed.
    t.traceUpdates = true;
    EXPECT_EQ(trace, (Trace{"B.Awake", "B.OnEnable"}));
    h.Frames(1);
    EXPECT_EQ(trace, (Trace{"B.Awake", "B.OnEnable", "B.Start", "B.Update"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Trace trace;
    GameHarness h;
    bool stillThereAfterDestroy = false;
    h.Build([&](Scene& s) {
        auto& a = s.CreateRoot("A");
        auto& doomed = a.AddChild("Doomed");
        doomed.AddComponent<Tracer>(trace);
        doomed.AddChild("Inner").AddComponent<Tracer>(trace);
        auto& killer = a.AddChild("Killer").AddComponent<Tracer>(trace);
        // Killer comes after Doomed among the children, so Doomed and Inner have started by the
        // time this hook runs.
        killer.onHook = [&](const std::string& hook) {
            if (hook != "Start") return;
            doomed.Destroy();
            // Asking twice must not destroy twice: the trace below holds a single OnDestroy for
            // each object.
            doomed.Destroy();
            // Noted inside the hook, because by the time Frames returns the object is gone. The
            // two children are Doomed and Killer.
            stillThereAfterDestroy = doomed.activeInHierarchy() && a.childCount() == 2;
        };
    });
    trace.clear();
    h.Frames(1);
    EXPECT_TRUE(stillThereAfterDestroy);
    // The whole subtree is disabled first and destroyed second, parents before children in both
    // passes.
    EXPECT_EQ(trace, (Trace{"Doomed.Start", "Inner.Start", "Killer.Start", "Doomed.OnDisable",
                            "Inner.OnDisable", "Doomed.OnDestroy", "Inner.OnDestroy"}));
    EXPECT_EQ(h.Find("A/Doomed"), nullptr);
    EXPECT_EQ(h.Get("A").childCount(), 1);
}

TEST(Lifecycle, ComponentLookupsFindTheNearestOne) {
    GameHarness h;
    h.Build([&](Scene& s) {
        auto& level = s.CreateRoot("Level");
        level.AddComponent<FirstFrames>();
        auto& pad = level.AddChild("Pad");
        pad.AddChild("Key");
        auto& hidden = pad.AddChild("Hidden");
        hidden.AddComponent<Shower>();
        hidden.SetActive(false);
    });
    auto* level = h.Get("Level").GetComponent<FirstFrames>();
    EXPECT_EQ(h.Get("Level/Pad/Key").GetComponentInParent<FirstFrames>(), level);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(h.Get("Level").GetComponentInParent<FirstFrames>(), level);
    // The only Shower sits on an inactive object, which the search downwards skips unless it is
    // passed true.
    EXPECT_EQ(h.Get("Level").GetComponentInChildren<Shower>(), nullptr);
    EXPECT_NE(h.Get("Level").GetComponentInChildren<Shower>(true), nullptr);
    EXPECT_EQ(h.Find("Level/Pad/Nothing"), nullptr);
}

} // namespace
