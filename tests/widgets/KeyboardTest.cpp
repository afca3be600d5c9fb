/*
 * Builds the letter keyboard under recording levels, taps keys by their object path and compares
 * the strings that arrive. The fixture covers one level with one keyboard, including switching
 * either off and on. The placement tests build their own scenes to show which level is reached
 * when two are nested, or when there is none.
 */
#include "RecordingLevel.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/WidgetFactory.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;
using widgettest::RecordingLevel;

namespace {

// Each string is both the key's object name and the message expected from it, so one list drives
// the taps and the comparison.
const std::vector<std::string> kAllKeys = {"q", "w", "e", "r", "t", "y", "u", "i", "o",
                                           "p", "a", "s", "d", "f", "g", "h", "j", "k",
                                           "l", "z", "x", "c", "v", "b", "n", "m", "backspace"};

class KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Build([](Scene& s) {
            auto& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            auto& level = canvas.AddChild("Level");
            level.AddComponent<RecordingLevel>();
            Wobblewit::BuildLetterKeyboard(level);
        });
        h.Frames(1);
    }
    RecordingLevel& Level() { return *h.Get("Canvas/Level").GetComponent<RecordingLevel>(); }
    GameHarness h;
};

TEST_F(KeyboardTest, EveryKeySendsItsOwnLowerCaseStringOnce) {
    for (const std::string& key : kAllKeys)
        EXPECT_TRUE(h.Tap("Canvas/Level/Keyboard/" + key)) << key << " is covered";
    // Comparing the whole list in tap order catches a missing, doubled or swapped key alike.
    EXPECT_EQ(Level().keys, kAllKeys);
}

TEST_F(KeyboardTest, KeysShowTheirLetters) {
    EXPECT_EQ(h.TextOf("Canvas/Level/Keyboard/k"), "k");
    EXPECT_EQ(h.TextOf("Canvas/Level/Keyboard/q"), "q");
}

TEST_F(KeyboardTest, ReactivatedLevelHearsEachTapOnce) {
    // Level and keyboard are each switched off and on. A listener added on enabling but not
    // removed on disabling would make the single tap arrive more than once.
    h.Get("Canvas/Level").SetActive(false);
    h.Get("Canvas/Level").SetActive(true);
    auto& keyboard = *h.Get("Canvas/Level/Keyboard").GetComponent<Wobblewit::Keyboard>();
    keyboard.SetEnabled(false);
    keyboard.SetEnabled(true);
    h.Tap("Canvas/Level/Keyboard/k");
    EXPECT_EQ(Level().keys, (std::vector<std::string>{"k"}));
}

TEST_F(KeyboardTest, DisabledKeyboardSendsNothing) {
    h.Get("Canvas/Level/Keyboard").GetComponent<Wobblewit::Keyboard>()->SetEnabled(false);
    h.Tap("Canvas/Level/Keyboard/k");
    EXPECT_TRUE(Level().keys.empty());
}

TEST(KeyboardPlacementTest, DeepKeyboardReachesTheNearerOfTwoNestedLevels) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& canvas = s.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        auto& outer = canvas.AddChild("Outer");
        outer.AddComponent<RecordingLevel>();
        auto& inner = outer.AddChild("Inner");
        inner.AddComponent<RecordingLevel>();
        auto& area = inner.AddChild("PlayArea").AddChild("Bottom");
        // Both levels are ancestors of this keyboard. The search has to pass Bottom and PlayArea,
        // stop at Inner and leave Outer without a call.
        Wobblewit::BuildLetterKeyboard(area);
    });
    h.Tap("Canvas/Outer/Inner/PlayArea/Bottom/Keyboard/backspace");
    EXPECT_EQ(h.Get("Canvas/Outer/Inner").GetComponent<RecordingLevel>()->keys,
              (std::vector<std::string>{"backspace"}));
    EXPECT_TRUE(h.Get("Canvas/Outer").GetComponent<RecordingLevel>()->keys.empty());
}

TEST(KeyboardPlacementTest, KeyboardOutsideAnyLevelSaysSoAndSendsNothing) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& canvas = s.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        Wobblewit::BuildLetterKeyboard(canvas);
    });
    h.Tap("Canvas/Keyboard/a");
    // One line covers building and tapping together, so the missing level is reported once and the
    // tap does no harm.
    EXPECT_EQ(h.Log().size(), 1u);
}

} // namespace
