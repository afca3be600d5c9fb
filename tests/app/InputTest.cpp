// The player's hands on the desktop: the simulated phone, the wheel pinch, input files and
// the command line.

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "platform/sdl/SimulatedPhone.h"
#include "platform/sdl/WheelPinch.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::sdl::PhoneKey;
using platform::sdl::SimulatedPhone;
using platform::sdl::WheelPinch;
using namespace Wobblewit::App;

// Steps the phone in frames of 1/60 second and returns only the last reading, so 0.5 seconds is 30
// steps. The count is cut to a whole number: a time under one frame takes no step and returns the
// vector as it was constructed.
base::Vec3 HoldFor(SimulatedPhone& phone, double seconds) {
    base::Vec3 g;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        g = phone.Step(1.f / 60);
    return g;
}

// Left squared to spare the root, so a limit compared with it must be squared too. A phone at
// rest, at 1 g, gives 1 either way.
float SquaredLength(base::Vec3 g) {
    return g.x * g.x + g.y * g.y + g.z * g.z;
}

TEST(SimulatedPhone, KeysReachTheReadingsTheMotionLevelsWaitFor) {
    struct Case {
        const char* what;
        PhoneKey key;
        std::function<bool(base::Vec3)> reached;
    };
    // Readings are in g, (0, -1, 0) at rest. Tilting only turns a vector of length 1, so tilt
    // alone cannot bring x above 1; the Pour case therefore needs more than a turned phone.
    const std::vector<Case> cases{
        {"Right tilts toward the right edge", PhoneKey::TiltRight,
         [](base::Vec3 g) { return g.x > 0.55f && g.x < 0.65f; }},
        {"Left tilts toward the left edge", PhoneKey::TiltLeft,
         [](base::Vec3 g) { return g.x < -0.55f && g.x > -0.65f; }},
        {"Up pours past 1 g", PhoneKey::Pour, [](base::Vec3 g) { return g.x > 1.f; }},
        {"B turns it upside down", PhoneKey::UpsideDown, [](base::Vec3 g) { return g.y > 0.9f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedPhone phone;
        EXPECT_EQ(phone.Step(1.f / 60), (base::Vec3{0, -1, 0}));
        phone.SetHeld(c.key, true);
        EXPECT_TRUE(c.reached(HoldFor(phone, 0.5)));
        phone.SetHeld(c.key, false);
        // Sixty steps, twice as long as the key was held, give the reading time to come back; the
        // 0.01 allows for a return that has not quite ended.
        const base::Vec3 rest = HoldFor(phone, 1);
        EXPECT_NEAR(rest.x, 0, 0.01);
        EXPECT_NEAR(rest.y, -1, 0.01);
    }
}

TEST(SimulatedPhone, SpaceShakesWellAboveTheShakeThresholdAndSettles) {
    SimulatedPhone phone;
    phone.Shake();
    float strongest = 0;
    // Only the strongest of 30 frames counts, as a shake may be weak in any single one. Its
    // squared length must reach 7.5, a pull of about 2.74 g.
    for (int i = 0; i < 30; ++i)
        strongest = std::max(strongest, SquaredLength(phone.Step(1.f / 60)));
    EXPECT_GE(strongest, 5.f * 1.5f);
    // This is the 31st step, so the shake has to be over within half a second.
    EXPECT_NEAR(SquaredLength(phone.Step(1.f / 60)), 1, 0.01);
}

TEST(WheelPinch, ANotchSpreadsTwoFingersAboutThePointerThenLiftsThem) {
    WheelPinch pinch;
    pinch.Turn({200, 300}, 1);
    const auto fingers = pinch.Step(1.f / 60);
    ASSERT_EQ(fingers.size(), 2u);
    const float now = (fingers[0].position - fingers[1].position).Length();
    // Taking each finger's delta off its position gives where it was before this step. The
    // distance must grow by the whole notch in that one step, not spread over several.
    const float before =
        ((fingers[0].position - fingers[0].delta) - (fingers[1].position - fingers[1].delta))
            .Length();
    EXPECT_FLOAT_EQ(now - before, WheelPinch::kPerNotch);
    EXPECT_EQ((fingers[0].position + fingers[1].position) / 2, (base::Vec2{200, 300}));
    // Held still, the fingers stay; a moment later they are lifted.
    EXPECT_EQ(pinch.Step(1.f / 60)[0].delta, (base::Vec2{0, 0}));
    // These are steps 3 to 32. The fingers must be down at step 2 and gone by step 33; the exact
    // moment between is left open.
    for (int i = 0; i < 30; ++i)
        pinch.Step(1.f / 60);
    EXPECT_TRUE(pinch.Step(1.f / 60).empty());
}

TEST(InputScript, ReadsEveryKindOfStep) {
    // Twelve lines make eleven steps, since the blank one gives none. A # after a tap starts a
    // comment, while after "type" it belongs to the text.
    const InputScript script =
        ParseInputScript("wait 1.5\n"
                         "tap \"Canvas/Levels/Pencet Sembarang/Btn\"  # a path with spaces\n"
                         "drag Canvas/Item -120,340.5 0.8\n"
                         "hold 0,0 2\n"
                         "pinch Canvas/Pic 100 350\n"
                         "key b 1\n"
                         "type halo dunia # kept as typed\n"
                         "motion 0 1 0\n"
                         "motion off\n"
                         "\n"
                         "frames 3\n"
                         "quit\n");
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.steps.size(), 11u);
    const auto& s = script.steps;
    EXPECT_EQ(s[0].kind, StepKind::Wait);
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5f);
    EXPECT_EQ(s[1].target.path, "Canvas/Levels/Pencet Sembarang/Btn");
    EXPECT_EQ(s[2].kind, StepKind::Drag);
    EXPECT_TRUE(s[2].to.onCanvas);
    EXPECT_EQ(s[2].to.canvas, (base::Vec2{-120, 340.5f}));
    EXPECT_FLOAT_EQ(s[2].seconds, 0.8f);
    EXPECT_TRUE(s[3].target.onCanvas);
    EXPECT_FLOAT_EQ(s[4].toDistance, 350);
    EXPECT_EQ(s[5].text, "b");
    EXPECT_EQ(s[6].text, "halo dunia # kept as typed");
    EXPECT_EQ(s[7].motion, (base::Vec3{0, 1, 0}));
    EXPECT_EQ(s[8].kind, StepKind::MotionOff);
    EXPECT_EQ(s[9].frames, 3);
    EXPECT_EQ(s[9].line, 11);
    EXPECT_EQ(s[10].kind, StepKind::Quit);
}

TEST(InputScript, NamesEachLineItCannotRead) {
    const InputScript script =
        ParseInputScript("tap\nwait soon\nkey escape\njump 3\nhold Canvas/A -1\nwait 1\n");
    ASSERT_EQ(script.errors.size(), 5u);
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the message starts with "line N:".
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(script.errors[static_cast<size_t>(line - 1)].rfind(
                      "line " + std::to_string(line) + ":", 0),
                  0u);
    EXPECT_EQ(script.steps.size(), 1u);
}

TEST(InputScript, RefusesCountsAndDurationsOutOfRange) {
    // 2147483648 is one more than a 32-bit int holds, and 90000 seconds is over the longest
    // duration, 86400. "1e3" is refused although it is a whole number: a count must be written in
    // plain digits.
    for (const char* line : {"frames 1e30", "frames 2147483648", "frames 0", "frames -3",
                             "frames 1.5", "frames 1e3", "wait 1e30", "wait inf", "wait nan",
                             "wait -1", "hold 0,0 1e9", "key left 90000", "drag 0,0 1,1 inf"}) {
        SCOPED_TRACE(line);
        const InputScript script = ParseInputScript(line);
        EXPECT_EQ(script.errors.size(), 1u);
        EXPECT_TRUE(script.steps.empty());
    }
    // Both limits are themselves allowed: 86400 seconds is a day, and 5184000 frames is that day
    // at 60 frames a second.
    const InputScript longest = ParseInputScript("frames 5184000\nwait 86400\n");
    ASSERT_TRUE(longest.errors.empty()) << longest.errors.front();
    EXPECT_EQ(longest.steps[0].frames, kMaxStepFrames);
}

TEST(InputScript, SkipsAByteOrderMarkAndShowsBadBytesEscaped) {
    const InputScript marked = ParseInputScript("\xEF\xBB\xBFwait 1\nquit\n");
    EXPECT_TRUE(marked.errors.empty());
    ASSERT_EQ(marked.steps.size(), 2u);
    EXPECT_EQ(marked.steps[0].kind, StepKind::Wait);

    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "ta". It counts 9 bytes for the first line and 11 for the second, line ends included.
    const InputScript bad =
        ParseInputScript(std::string_view("ta\0p 1,1\nwait \xFF\xFEt\xC3\xA9\n", 20));
    ASSERT_EQ(bad.errors.size(), 2u);
    EXPECT_EQ(bad.errors[0], "line 1: cannot read \"ta\\x00p 1,1\"");
    EXPECT_EQ(bad.errors[1], "line 2: cannot read \"wait \\xFF\\xFEt\xC3\xA9\"")
        << "a well-formed é stays as it is";
}

TEST(CommandLine, ReadsTheOptions) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--size", "600x900", "--level", "24", "--seed", "7", "--mute", "--frames",
                          "90", "--screenshot", "a.png", "--data-dir", "d"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 900);
    EXPECT_EQ(o.level, 24);
    // The flag tells a seed that was asked for from the default value, which the number alone
    // could not.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "d");
}

} // namespace
