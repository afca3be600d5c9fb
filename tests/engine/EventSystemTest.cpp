/*
 * Drives taps, presses and drags through the harness and checks which objects hear them, in what
 * order and in which frame. Probe components on the boxes write what they receive into a shared
 * trace, while a subscription on the button counts its clicks. Tests build the scene with
 * BuildButton, move the pointer, then compare the trace, often filtered by Only. The expectations
 * cover the choice of the topmost target, the climb to the nearest handler, and the point where a
 * press turns into a drag.
 */
#include "engine/ui/EventSystem.h"

#include "EngineTestKit.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::MakeBox;
using enginetest::MakeCanvas;
using enginetest::Trace;
using harness::GameHarness;

namespace {

/// Handles every pointer event and writes each one down as "Object.Event@frame".
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerClickHandler {
  public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }

  protected:
    // Protected so that DragProbe can write its drag events in the same format, which Only and the
    // frame comparisons rely on.
    void Note(const std::string& event) {
        trace_.push_back(gameObject().name() + "." + event + "@" +
                         std::to_string(Time::frameCount()));
    }

  private:
    Trace& trace_;
};

/// A probe that can also be dragged.
class DragProbe : public Probe,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  public:
    using Probe::Probe;
    void OnBeginDrag(const PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("EndDrag"); }
};

/// Only taps: no hover or drag handling.
class ClickOnly : public Behaviour, public IPointerClickHandler {
  public:
    explicit ClickOnly(Trace& trace) : trace_(trace) {}
    void OnPointerClick(const PointerEventData&) override {
        // Written without a frame, so whole traces can be compared directly; Only looks for an "@"
        // and skips these lines.
        trace_.push_back(gameObject().name() + ".Click");
    }

  private:
    Trace& trace_;
};

/// Keeps the events of one kind, without frames.
Trace Only(const Trace& trace, const std::string& event) {
    // The dot and the "@" make the match exact: "Drag" finds "Item.Drag@9" but not
    // "Item.BeginDrag@9".
    Trace out;
    for (const auto& line : trace)
        if (line.find("." + event + "@") != std::string::npos)
            out.push_back(line.substr(0, line.find('@')));
    return out;
}

struct Screen : ::testing::Test {
    Trace trace; // outlives the harness: hooks write to it while the scene unloads
    GameHarness h;
    int clicks = 0;
    Button* button = nullptr;
    // Declared after the harness, so it is destroyed first, while the button it listens to still
    // exists.
    base::Subscription countClicks;

    /// A canvas with a button ("Canvas/Button") that counts its clicks.
    void BuildButton(const std::function<void(Scene&, GameObject& canvas)>& more = {}) {
        h.Build([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            auto& b = MakeBox(canvas, "Button", {0, 0}, {300, 150});
            button = &b.AddComponent<Button>();
            countClicks = button->onClick().Subscribe([this] { ++clicks; });
            // Runs after the button has its Button component and its counter, so whatever it adds
            // to the button comes later in the component order, and boxes it adds to the canvas
            // are drawn over the button.
            if (more) more(s, canvas);
        });
        // One frame runs before a test touches the screen.
        h.Frames(1);
    }
};

TEST_F(Screen, TapClicksAndEveryHandlerOnTheObjectHearsIt) {
    BuildButton(
        [&](Scene&, GameObject& canvas) { canvas.Find("Button")->AddComponent<Probe>(trace); });
    EXPECT_TRUE(h.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    // Comparing with a list of one also shows that the event came only once.
    EXPECT_EQ(Only(trace, "Down"), (Trace{"Button.Down"}));
    EXPECT_EQ(Only(trace, "Up"), (Trace{"Button.Up"}));
    EXPECT_EQ(Only(trace, "Click"), (Trace{"Button.Click"}));
}

TEST_F(Screen, TapOnEmptyScreenReachesNothing) {
    BuildButton();
    // The button reaches 150 units sideways and 75 up from the centre, so this point is well clear
    // of it.
    h.TapCanvas({400, 800});
    EXPECT_EQ(clicks, 0);
}

struct BubbleCase {
    const char* name;
    std::function<void(Trace&, GameObject& button)> addChild; // adds "Button/Child"
    Trace clicks;
    friend void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }
};

// Screen already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Bubbling : public Screen, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(Bubbling, EachEventGoesToTheNearestHandlerUpTheHierarchy) {
    BuildButton([&](Scene&, GameObject& canvas) {
        GameObject& b = *canvas.Find("Button");
        b.AddComponent<ClickOnly>(trace);
        GetParam().addChild(trace, b);
    });
    h.TapScreen(h.ScreenCenterOf(h.Get("Canvas/Button/Child")));
    // The button's ClickOnly writes to the same trace, so an exact match shows that a click stops
    // at the handler that takes it: with a handler on the child, "Button.Click" must not follow
    // "Child.Click".
    EXPECT_EQ(trace, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    EventSystem, Bubbling,
    ::testing::Values(BubbleCase{"PictureOnAButton",
                                 [](Trace&, GameObject& b) {
                                     MakeBox(b, "Child", {0, 0}, {80, 80});
                                 },
                                 {"Button.Click"}},
                      BubbleCase{"LabelOnAButton",
                                 [](Trace&, GameObject& b) {
                                     b.AddChild("Child").AddComponent<Text>().text = "Lanjut";
                                 },
                                 {"Button.Click"}},
                      BubbleCase{
                          "HandlerOfItsOwn",
                          [](Trace& log, GameObject& b) {
                              MakeBox(b, "Child", {0, 0}, {80, 80}).AddComponent<ClickOnly>(log);
                          },
                          {"Child.Click"}},
                      BubbleCase{"DisabledHandlerOfItsOwn",
                                 [](Trace& log, GameObject& b) {
                                     // A switched-off handler does not count as one, so the search
                                     // goes on up to the button.
                                     MakeBox(b, "Child", {0, 0}, {80, 80})
                                         .AddComponent<ClickOnly>(log)
                                         .SetEnabled(false);
                                 },
                                 {"Button.Click"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Screen, PressAndClickMayGoToDifferentObjects) {
    BuildButton([&](Scene&, GameObject& canvas) {
        canvas.Find("Button")->AddComponent<Probe>(trace);
        // Key handles clicks but not presses, so Down climbs to the button while the click stays
        // with Key.
        MakeBox(*canvas.Find("Button"), "Key", {0, 0}, {80, 80}).AddComponent<ClickOnly>(trace);
    });
    h.Tap("Canvas/Button/Key");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Only(trace, "Down"), (Trace{"Button.Down"}));
    EXPECT_TRUE(Only(trace, "Click").empty());
    // Counted in the raw trace because ClickOnly lines carry no frame and Only would drop them.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Key.Click"), 1);
}

TEST_F(Screen, FullScreenCoverTakesEveryTapBelowIt) {
    BuildButton([](Scene&, GameObject& canvas) {
        auto& cover = canvas.AddChild("Cover");
        cover.transform().StretchToParent();
        // A fully transparent image is still a target; it is added after the button and therefore
        // lies over it.
        cover.AddComponent<Image>().color = base::Color::Clear();
    });
    // Tap reports whether the named object was what the pointer hit, not whether a click was
    // delivered: it is false under the cover, yet true for a button that accepts no taps.
    EXPECT_FALSE(h.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 0);
    h.Get("Canvas/Cover").SetActive(false);
    EXPECT_TRUE(h.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, APictureShrunkToNothingCatchesNoTaps) {
    BuildButton([](Scene&, GameObject& canvas) {
        // Even at full size this box would span 200 to 400 by 600 to 800, away from the button, so
        // the check is that a zero scale does not make it catch points far outside itself.
        auto& gone = MakeBox(canvas, "Shrunk", {300, 700}); // drawn over everything before it
        gone.transform().localScale = {0, 0, 1};
    });
    EXPECT_TRUE(h.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, AButtonThatDoesNotAcceptTapsDeliversNothing) {
    // The canvas gets a click handler so that a tap leaking past the button would show up in the
    // trace.
    BuildButton([&](Scene&, GameObject& canvas) { canvas.AddComponent<ClickOnly>(trace); });
    button->SetInteractable(false);
    EXPECT_TRUE(h.Tap("Canvas/Button"));
    // A click made from code is held back as well, not just one from the pointer.
    button->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(trace.empty()); // nor does the tap pass on to the canvas
    EXPECT_EQ(h.Get("Canvas/Button").GetComponent<Image>()->tint, Button::kDisabledTint);
    button->SetInteractable(true);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, PressedTintShowsWhileThePointerIsDownOverTheButton) {
    BuildButton();
    const Image& image = *h.Get("Canvas/Button").GetComponent<Image>();
    h.PointerDown(h.ScreenCenterOf(h.Get("Canvas/Button")));
    EXPECT_EQ(image.tint, Button::kPressedTint);
    EXPECT_EQ(image.color, base::Color::White()); // the game's own colour stays
    // The pointer is still down but 600 units above the button's centre, so the pressed look must
    // go before the release.
    h.PointerMove(h.CanvasToScreen({0, 600}));
    EXPECT_EQ(image.tint, base::Color::White());
    h.PointerUp();
    EXPECT_EQ(clicks, 0); // released off the button
}

TEST_F(Screen, SlidingOffAndBackReportsLeaveAndEnterWhilePressed) {
    BuildButton(
        [&](Scene&, GameObject& canvas) { canvas.Find("Button")->AddComponent<Probe>(trace); });
    const base::Vec2 on = h.ScreenCenterOf(h.Get("Canvas/Button"));
    h.PointerDown(on);
    h.PointerMove(h.CanvasToScreen({0, 600}));
    h.PointerMove(on);
    h.PointerUp();
    Trace events;
    for (const auto& line : trace)
        events.push_back(line.substr(0, line.find('@')));
    // Enter comes before Down and the closing Exit after Click, as lifting the pointer also takes
    // it off the button. The click survives the long way out and back because the release is over
    // the button again and nothing on it handles drags.
    EXPECT_EQ(events, (Trace{"Button.Enter", "Button.Down", "Button.Exit", "Button.Enter",
                             "Button.Up", "Button.Click", "Button.Exit"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, DeactivatingTheLevelInsideItsClickHandler) {
    BuildButton([&](Scene&, GameObject& canvas) {
        auto& next = canvas.AddChild("Next");
        next.SetActive(false);
        // Go covers the same area as the button, so a click slipping through to the newly shown
        // level would be noticed.
        MakeBox(next, "Go", {0, 0}, {300, 150}).AddComponent<Probe>(trace);
    });
    GameObject& next = h.Get("Canvas/Next");
    auto switchLevels = button->onClick().Subscribe([&] {
        h.Get("Canvas/Button").SetActive(false); // the old level goes first, then the next one
        next.SetActive(true);
    });
    // Added after Button, so it stands later in the order: Button's click runs switchLevels, which
    // hides the object before this probe's turn.
    h.Get("Canvas/Button").AddComponent<Probe>(trace);
    h.Tap("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // Handlers after the one that hid the object hear nothing more of it.
    EXPECT_EQ(Only(trace, "Down"), (Trace{"Button.Down"}));
    // The trace is shared with Go's probe, so this also shows that the tap which switched the
    // levels did not click Go.
    EXPECT_TRUE(Only(trace, "Click").empty());
    trace.clear();
    h.Tap("Canvas/Next/Go");
    // Still 1 from the first tap: the hidden button no longer takes part.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Only(trace, "Click"), (Trace{"Go.Click"}));
}

struct Drag : Screen {
    void SetUp() override {
        BuildButton([&](Scene&, GameObject& canvas) {
            // Spans -600 to -400 vertically, clear of the button, whose lower edge is at -75.
            MakeBox(canvas, "Item", {0, -500}).AddComponent<DragProbe>(trace);
        });
        // Needs the built scene, so it comes after BuildButton; the result is in screen pixels, as
        // are the offsets the drag tests add.
        from = h.ScreenCenterOf(h.Get("Canvas/Item"));
    }
    base::Vec2 from;
};

TEST_F(Drag, MovingPastTheThresholdStartsADragAndSuppressesTheClick) {
    h.PointerDown(from);
    h.PointerMove(from + base::Vec2{6, 0});
    // Distance counts from the press, not from the last move: the steps are 6, 3 and 2 pixels, yet
    // the drag starts at 11 because the threshold lies between 9 and 11.
    h.PointerMove(from + base::Vec2{9, 0});
    EXPECT_TRUE(Only(trace, "BeginDrag").empty());
    h.PointerMove(from + base::Vec2{11, 0});
    // Read straight after the move, so it is the frame in which that move was handled; BeginDrag
    // and the first Drag must both carry it.
    const std::string frame = "@" + std::to_string(Time::frameCount());
    h.PointerMove(from + base::Vec2{40, 30});
    h.PointerUp();
    Trace expected{"Item.BeginDrag" + frame, "Item.Drag" + frame};
    Trace drags;
    // Deliberately looser than Only: it catches BeginDrag, Drag and EndDrag together and keeps
    // their order.
    for (const auto& line : trace)
        if (line.find("Drag") != std::string::npos) drags.push_back(line);
    // BeginDrag, a Drag with it, a Drag for the move to (40, 30), and EndDrag; the release adds no
    // further Drag.
    ASSERT_EQ(drags.size(), 4u);
    EXPECT_EQ(drags[0], expected[0]);
    EXPECT_EQ(drags[1], expected[1]); // the first move comes with the start
    // "Item.EndDrag" is 12 characters long, so the cut removes the frame.
    EXPECT_EQ(drags[3].substr(0, 12), "Item.EndDrag");
    EXPECT_TRUE(Only(trace, "Click").empty());
    EXPECT_EQ(Only(trace, "Up").size(), 1u);
}

TEST_F(Drag, APressThatStaysWithinTheThresholdIsATap) {
    h.PointerDown(from);
    h.Seconds(0.5);
    // About 7.1 pixels from the press, under the threshold; holding for half a second first does
    // not spoil the tap.
    h.PointerMove(from + base::Vec2{5, -5});
    h.PointerUp();
    EXPECT_TRUE(Only(trace, "BeginDrag").empty());
    EXPECT_TRUE(Only(trace, "Drag").empty());
    EXPECT_EQ(Only(trace, "Click"), (Trace{"Item.Click"}));
}

TEST_F(Drag, AnObjectDeactivatedMidDragGetsNoEnd) {
    h.PointerDown(from);
    h.PointerMove(from + base::Vec2{0, 50});
    h.Get("Canvas/Item").SetActive(false);
    // The item is already hidden, so this move must not add to the single Drag that came with the
    // start.
    h.PointerMove(from + base::Vec2{0, 100});
    h.PointerUp();
    EXPECT_EQ(Only(trace, "BeginDrag").size(), 1u);
    EXPECT_EQ(Only(trace, "Drag").size(), 1u);
    EXPECT_TRUE(Only(trace, "EndDrag").empty());
    EXPECT_TRUE(Only(trace, "Up").empty());
    // The next press starts afresh.
    h.Get("Canvas/Item").SetActive(true);
    trace.clear();
    h.Tap("Canvas/Item");
    EXPECT_EQ(Only(trace, "Click"), (Trace{"Item.Click"}));
}

TEST_F(Drag, DraggingOverAButtonDoesNotClickIt) {
    // The press belongs to Item, so Item gets the EndDrag even though the pointer is released over
    // the button.
    h.DragScreen(from, h.ScreenCenterOf(h.Get("Canvas/Button")));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Only(trace, "EndDrag").size(), 1u);
}

TEST(EventSystem, CanvasWithAHigherSortingOrderIsOnTop) {
    Trace trace; // outlives the harness: hooks write to it while the scene unloads
    GameHarness h;
    h.Build([&](Scene& s) {
        auto& over = MakeCanvas(s, "Overlay");
        // The overlay is created first, so it is the sorting order and not being added last that
        // puts Ad on top.
        over.GetComponent<Canvas>()->sortingOrder = 5;
        MakeBox(over, "Ad", {0, 0}).AddComponent<ClickOnly>(trace);
        MakeBox(MakeCanvas(s, "Game"), "Button", {0, 0}).AddComponent<ClickOnly>(trace);
    });
    h.Frames(1);
    h.TapCanvas({0, 0});
    EXPECT_EQ(trace, (Trace{"Ad.Click"}));
}

TEST(EventSystem, TapsLandOnTheirTargetsOnAnyScreenShape) {
    // The canvas is fitted whole and centred: the scale is 0.5 on the first screen, 1 with 240
    // pixels spare above and below on the second, and 1600 / 1920 = 0.83 with 150 spare on either
    // side on the third.
    for (base::Vec2 screen :
         {base::Vec2{540, 960}, base::Vec2{1080, 2400}, base::Vec2{1200, 1600}}) {
        Trace trace;
        GameHarness h(screen);
        h.Build([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            MakeBox(canvas, "TopLeft", {-440, 860}, {100, 100}).AddComponent<ClickOnly>(trace);
            // Only 20 units from TopLeft, so a wrong scale or offset would miss the box or hit its
            // neighbour.
            MakeBox(canvas, "Next", {-320, 860}, {100, 100}).AddComponent<ClickOnly>(trace);
        });
        h.Frames(1);
        h.Tap("Canvas/TopLeft");
        h.TapCanvas({-320, 860});
        EXPECT_EQ(trace, (Trace{"TopLeft.Click", "Next.Click"})) << screen.x << "x" << screen.y;
    }
}

} // namespace
