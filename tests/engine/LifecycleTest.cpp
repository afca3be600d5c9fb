#include "support/GameHarness.h"

#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

std::vector<std::string>* g_trace = nullptr;

/// Writes every hook it receives into the trace, tagged with its object's name.
class Tracer : public Behaviour {
protected:
    void Note(const char* hook) { g_trace->push_back(gameObject().name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, ParentsWakeBeforeChildrenAndObjectsBuiltInactiveWait) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& root = s.CreateRoot("A");
        root.AddComponent<Tracer>();
        auto& b = root.AddChild("B");
        b.AddComponent<Tracer>();
        auto& c = root.AddChild("C");
        c.AddComponent<Tracer>();
        c.SetActive(false);
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    trace.clear();
    h.Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Start", "B.Start"}));
    trace.clear();
    h.Get("A/C").SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

} // namespace
