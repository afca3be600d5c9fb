/*
 * Plays short animation clips through an Animator in a headless game and checks where they leave
 * the object at known frames. The fixture builds one box with two clips, steps one frame, and
 * leaves Play to the test. The clips move the box, switch its child and call methods that
 * HeartLike exposes, which write down the frame. The expected numbers rest on 60 frames a second
 * and on the first frame after Play showing time 0.
 */
#include "engine/Animator.h"

#include "EngineTestKit.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

/// Exposes the methods a heart's losing animation calls.
class HeartLike : public Behaviour {
  public:
    std::vector<std::string> calls;
    Animator* anim = nullptr;

  protected:
    void Awake() override {
        anim = GetComponent<Animator>();
        ExposeMethod("BloodSound", [this] { Note("BloodSound"); });
        ExposeMethod("StopAnim", [this] {
            Note("StopAnim");
            // Switches the animator off from inside its own event; the end pose of the clip must
            // still be reached and stay.
            anim->SetEnabled(false);
        });
    }

  private:
    void Note(const std::string& what) {
        calls.push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

struct AnimatorFixture : ::testing::Test {
    GameHarness h;
    Animator* anim = nullptr;
    HeartLike* heart = nullptr;
    GameObject* obj = nullptr;

    void SetUp() override {
        h.Build([this](Scene& s) {
            auto& canvas = enginetest::MakeCanvas(s);
            obj = &enginetest::MakeBox(canvas, "Heart", {0, 0});
            obj->AddChild("Drop").SetActive(false);
            anim = &obj->AddComponent<Animator>();
            // Position and tint run over the full second, so halfway the box is at (50, -25) with
            // green near 128.
            AnimationClip lose{"Heart", 1.0f, false, {}, {}};
            lose.Position("", {{0, {0, 0, 0}}, {1, {100, -50, 0}}})
                .Tint("", {{0, base::Color::White()}, {1, base::Color{255, 0, 0, 0}}})
                .Active("Drop", {{0, false}, {0.5f, true}})
                .Event(0.25f, "BloodSound")
                .Event(1.0f, "StopAnim");
            anim->AddState(std::move(lose));
            AnimationClip idle{"Idle", 0.5f, true, {}, {}};
            idle.Rotation("", {{0, 0}, {0.5f, 90}}).Event(0.25f, "BloodSound");
            anim->AddState(std::move(idle));
            heart = &obj->AddComponent<HeartLike>();
        });
        h.Frames(1);
    }
    base::Vec3 position() const { return obj->transform().localPosition; }
};

TEST_F(AnimatorFixture, EventsCallExposedMethodsAtTheirTimes) {
    anim->Play("Heart", 0, 0); // sampled from frame 2 on
    h.Seconds(1.5);
    // Frame 2 shows time 0, so 0.25 s falls on frame 2 + 15 = 17 and 1.0 s on frame 2 + 60 = 62.
    EXPECT_EQ(heart->calls, (std::vector<std::string>{"BloodSound@17", "StopAnim@62"}));
    EXPECT_EQ(position(), (base::Vec3{100, -50, 0}));
    EXPECT_EQ(obj->GetComponent<Image>()->color, (base::Color{255, 0, 0, 0}));
    EXPECT_FALSE(anim->enabled());
}

TEST_F(AnimatorFixture, TracksMoveTintAndSwitchObjects) {
    anim->Play("Heart");
    h.Frames(1 + 15);
    EXPECT_FALSE(h.IsActive("Canvas/Heart/Drop"));
    h.Frames(15);
    EXPECT_NEAR(position().x, 50, 0.01f);
    EXPECT_NEAR(position().y, -25, 0.01f);
    EXPECT_NEAR(obj->GetComponent<Image>()->color.g, 128, 1);
    // One frame beyond 0.5 s, so the switch does not hang on rounding at the key itself.
    h.Frames(1);
    EXPECT_TRUE(h.IsActive("Canvas/Heart/Drop"));
}

TEST_F(AnimatorFixture, DisablingFreezesThePoseAndEnablingGoesOn) {
    anim->Play("Heart");
    // Stops at 12/60 = 0.2 s, just short of the event at 0.25 s; three frames after enabling, the
    // time reaches it.
    h.Frames(1 + 12);
    anim->SetEnabled(false);
    const base::Vec3 frozen = position();
    h.Seconds(1);
    EXPECT_EQ(position(), frozen);
    EXPECT_TRUE(heart->calls.empty());
    anim->SetEnabled(true);
    h.Frames(3);
    EXPECT_EQ(heart->calls.size(), 1u);
    EXPECT_GT(position().x, frozen.x);
}

TEST_F(AnimatorFixture, PlayRestartsTheStateFromItsStart) {
    anim->Play("Heart");
    h.Seconds(0.6);
    // The first run has passed 0.5 s, so Drop is on and one BloodSound is noted; the restart must
    // undo the first and fire the second again.
    anim->Play("Heart", 0, 0);
    h.Frames(1);
    EXPECT_EQ(position(), (base::Vec3{0, 0, 0}));
    EXPECT_FALSE(h.IsActive("Canvas/Heart/Drop"));
    h.Seconds(0.5);
    EXPECT_EQ(heart->calls.size(), 2u);
}

TEST_F(AnimatorFixture, LoopingStatesGoRoundAndFireTheirEventsEachTime) {
    anim->Play("Idle");
    h.Frames(1 + 120); // two seconds: four rounds of half a second
    EXPECT_EQ(heart->calls.size(), 4u);
    EXPECT_TRUE(anim->isPlaying());
    h.Frames(15); // a quarter into the fifth round
    EXPECT_NEAR(obj->transform().localRotation, 45, 0.5f);
}

TEST_F(AnimatorFixture, AMissingStateOrMethodLogsAndGoesOn) {
    anim->Play("Nope");
    EXPECT_FALSE(anim->isPlaying());
    AnimationClip clip{"Odd", 0.1f, false, {}, {}};
    clip.Event(0.05f, "NoSuchMethod");
    anim->AddState(std::move(clip));
    anim->Play("Odd");
    h.Seconds(0.2);
    // One entry for the unknown state, one for the event whose method nobody exposed.
    EXPECT_EQ(h.Log().size(), 2u);
}

TEST(Animator, DefaultStatePlaysWhenEnabled) {
    GameHarness h;
    Animator* anim = nullptr;
    h.Build([&](Scene& s) {
        auto& o = s.CreateRoot("Spinner");
        o.SetActive(false);
        anim = &o.AddComponent<Animator>();
        anim->AddState(AnimationClip{"Spin", 1, true, {}, {}}.Rotation("", {{0, 0}, {1, 360}}));
        anim->defaultState = "Spin";
    });
    EXPECT_FALSE(anim->isPlaying());
    h.Get("Spinner").SetActive(true);
    EXPECT_EQ(anim->currentState(), "Spin");
    h.Seconds(0.25);
    // The turn is 6 degrees a frame and the first of the 15 frames shows 0, which leaves 14 * 6 =
    // 84.
    EXPECT_NEAR(h.Get("Spinner").transform().localRotation, 90 - 6, 0.5f);
}

} // namespace
