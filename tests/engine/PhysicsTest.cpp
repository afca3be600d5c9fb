/*
 * Checks which trigger contacts between two boxes are reported, in what order and how often. The
 * fixture puts a car and a wall on a road, each with a collider and a probe that writes its
 * contacts to one trace. Tests place the car directly and let time run, since contacts are found
 * in the fixed step and not at the moment of moving.
 */
#include "EngineTestKit.h"
#include "engine/BoxCollider2D.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Trace;
using harness::GameHarness;

namespace {

/// Writes down every contact as "Self>Other@fixedStep" and every fixed step as "Self.Fixed".
class ContactProbe : public Behaviour {
  public:
    ContactProbe(Trace& trace, bool traceSteps) : trace_(trace), traceSteps_(traceSteps) {}
    std::function<void(GameObject& other)> onContact;

    void OnTriggerEnter2D(GameObject& other) override {
        trace_.push_back(gameObject().name() + ">" + other.name());
        // The contact is written down before the handler acts, so the trace keeps it even if the
        // handler hides an object.
        if (onContact) onContact(other);
    }

  protected:
    void FixedUpdate() override {
        if (traceSteps_) trace_.push_back(gameObject().name() + ".Fixed");
    }

  private:
    Trace& trace_;
    bool traceSteps_;
};

struct Contacts : ::testing::Test {
    Trace trace; // outlives the harness: hooks write to it while the scene unloads
    GameHarness h;
    GameObject *car = nullptr, *wall = nullptr;

    void SetUp() override {
        h.Build([this](Scene& s) {
            auto& road = s.CreateRoot("Road");
            car = &AddBox(road, "Car", {0, 0});
            wall = &AddBox(road, "Wall", {300, 0});
        });
    }
    GameObject& AddBox(GameObject& parent, const std::string& name, base::Vec2 at) {
        GameObject& o = parent.AddChild(name);
        o.transform().localPosition = at;
        o.AddComponent<BoxCollider2D>();
        o.AddComponent<ContactProbe>(trace, false);
        return o;
    }
    // Jumps to the new place, then runs long enough for a fixed step to notice it.
    void MoveCarTo(float x) {
        car->transform().localPosition.x = x;
        h.Seconds(0.1);
    }
};

TEST_F(Contacts, ReportedOnceToBothObjectsWhenTheyBeginToTouch) {
    MoveCarTo(150);
    EXPECT_TRUE(trace.empty());
    MoveCarTo(210); // 90 units of overlap
    MoveCarTo(250);
    EXPECT_EQ(trace, (Trace{"Car>Wall", "Wall>Car"}));
    // Parting ends the contact, so touching again reports both sides anew: 2 + 2 entries.
    MoveCarTo(0);
    MoveCarTo(250);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(Contacts, ComeInTheFixedStepAfterFixedUpdate) {
    car->AddComponent<ContactProbe>(trace, true);
    car->transform().localPosition.x = 250;
    h.Frames(2); // the first fixed step comes in the second frame
    // The car now has two probes and each one hears the contact, hence the doubled entry. The
    // wall's turn comes after both.
    EXPECT_EQ(trace, (Trace{"Car.Fixed", "Car>Wall", "Car>Wall", "Wall>Car"}));
}

TEST_F(Contacts, InactiveAndDisabledCollidersTouchNothing) {
    wall->SetActive(false);
    MoveCarTo(250);
    wall->SetActive(true);
    wall->GetComponent<BoxCollider2D>()->SetEnabled(false);
    MoveCarTo(260);
    EXPECT_TRUE(trace.empty());
    // The car already overlaps the wall here; enabling the collider makes that count as a new
    // contact.
    wall->GetComponent<BoxCollider2D>()->SetEnabled(true);
    MoveCarTo(270);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Contacts, AHandlerMayHideTheOtherObject) {
    car->GetComponent<ContactProbe>()->onContact = [](GameObject& other) {
        other.SetActive(false);
    };
    MoveCarTo(250);
    // The car's handler runs first and hides the wall, which cancels the wall's own report.
    EXPECT_EQ(trace, (Trace{"Car>Wall"}));
    EXPECT_FALSE(wall->activeSelf());
}

TEST_F(Contacts, TurnedBoxesTouchOnlyWhereTheyReallyOverlap) {
    wall->transform().localRotation = 45;
    // Corner to corner: the bounding squares overlap, the turned box does not reach.
    car->transform().localPosition = {300 - 110, 110, 0};
    h.Seconds(0.1);
    EXPECT_TRUE(trace.empty());
    // Set before MoveCarTo, which changes x alone and then runs the fixed steps.
    car->transform().localPosition.y = 100;
    MoveCarTo(300 - 60);
    EXPECT_EQ(trace.size(), 2u);
}

} // namespace
