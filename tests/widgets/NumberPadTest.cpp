/*
 * Tests the number pad: where its keys stand, what they send and how shuffling changes the layout.
 * The fixture builds the pad under a recording level, so a tap on a key ends up in that level's
 * list of keys. Positions are read from the key objects, which are named after what they send, so
 * a test can follow a key wherever a shuffle puts it.
 */
#include "RecordingLevel.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/WidgetFactory.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace engine;
using harness::GameHarness;
using widgettest::RecordingLevel;

namespace {

// The nine digit places, in three columns and three rows. The rows are not evenly spaced: 475
// between the first two and 450 between the last two.
const std::set<std::pair<float, float>> kSlots = {{-450, 700},  {0, 700},  {450, 700},
                                                  {-450, 225},  {0, 225},  {450, 225},
                                                  {-450, -225}, {0, -225}, {450, -225}};

class NumberPadTest : public ::testing::Test {
  protected:
    void Build(bool showBottom) {
        h.Build([showBottom](Scene& s) {
            auto& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            auto& level = canvas.AddChild("Level");
            level.AddComponent<RecordingLevel>();
            Wobblewit::NumberPadOptions options;
            options.showBottom = showBottom;
            Wobblewit::BuildNumberPad(level, options);
        });
        h.Frames(1);
    }
    RecordingLevel& Level() { return *h.Get("Canvas/Level").GetComponent<RecordingLevel>(); }
    Wobblewit::KeyboardNumber& Pad() {
        return *h.Get("Canvas/Level/NumberPad").GetComponent<Wobblewit::KeyboardNumber>();
    }
    base::Vec2 SlotOf(const std::string& key) {
        return h.Get("Canvas/Level/NumberPad/" + key).transform().AnchoredPosition();
    }
    // Two digits in the same place leave fewer than nine entries in the set, so equality with
    // kSlots means every slot holds exactly one digit.
    std::set<std::pair<float, float>> DigitSlots() {
        std::set<std::pair<float, float>> used;
        for (int digit = 1; digit <= 9; ++digit) {
            const base::Vec2 at = SlotOf(std::to_string(digit));
            used.insert({at.x, at.y});
        }
        return used;
    }
    GameHarness h;
};

TEST_F(NumberPadTest, KeysStandInKeypadOrderAndSendTheirDigits) {
    Build(true);
    EXPECT_EQ(SlotOf("1"), (base::Vec2{-450, 700}));
    EXPECT_EQ(SlotOf("5"), (base::Vec2{0, 225}));
    EXPECT_EQ(SlotOf("9"), (base::Vec2{450, -225}));
    const std::vector<std::string> keys = {"1", "2", "3", "4", "5",        "6",
                                           "7", "8", "9", "0", "backspace"};
    for (const std::string& key : keys)
        EXPECT_TRUE(h.Tap("Canvas/Level/NumberPad/" + key)) << key;
    // Compares the whole list, so a key that sent twice, sent nothing or sent out of turn fails
    // here.
    EXPECT_EQ(Level().keys, keys);
    EXPECT_EQ(h.TextOf("Canvas/Level/NumberPad/7"), "7");
}

TEST_F(NumberPadTest, ShuffleUsesEverySlotOnceAndKeysKeepTheirDigits) {
    Build(true);
    const base::Vec2 zeroAt = SlotOf("0"), backspaceAt = SlotOf("backspace");
    // One shuffle may leave 5 where it was, so it only has to move in one of the twenty.
    bool fiveMoved = false;
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
        Pad().RandomNumber();
        EXPECT_EQ(DigitSlots(), kSlots);
        EXPECT_EQ(SlotOf("0"), zeroAt);
        EXPECT_EQ(SlotOf("backspace"), backspaceAt);
        fiveMoved = fiveMoved || SlotOf("5") != base::Vec2{0, 225};
    }
    EXPECT_TRUE(fiveMoved);
    // The object named 5 must still send 5 from its new place.
    h.Tap("Canvas/Level/NumberPad/5");
    EXPECT_EQ(Level().keys, (std::vector<std::string>{"5"}));
}

TEST_F(NumberPadTest, ComingBackToTheLevelShowsKeypadOrderAndSendsOnce) {
    Build(true);
    Pad().RandomNumber();
    // Hiding and showing the level must undo the shuffle. It must not make a key send twice
    // either, which the list of exactly one entry below checks.
    h.Get("Canvas/Level").SetActive(false);
    h.Get("Canvas/Level").SetActive(true);
    const float rowY[] = {700, 225, -225};
    // Digit 8, for example, has column 7 % 3 = 1 and row 7 / 3 = 2, so it belongs at (0, -225).
    for (int digit = 1; digit <= 9; ++digit) {
        const base::Vec2 keypad{-450.f + 450.f * static_cast<float>((digit - 1) % 3),
                                rowY[(digit - 1) / 3]};
        EXPECT_EQ(SlotOf(std::to_string(digit)), keypad) << digit;
    }
    h.Tap("Canvas/Level/NumberPad/3");
    EXPECT_EQ(Level().keys, (std::vector<std::string>{"3"}));
}

TEST_F(NumberPadTest, PadWithoutBottomRowOffersOnlyTheNineDigits) {
    Build(false);
    // The two keys still exist in the scene but are inactive, so their places can be looked up.
    EXPECT_FALSE(h.IsActive("Canvas/Level/NumberPad/0"));
    EXPECT_FALSE(h.IsActive("Canvas/Level/NumberPad/backspace"));
    // Taps the spot on the screen instead of the key, as a player would who touches the empty
    // place.
    h.TapScreen(h.ScreenCenterOf(h.Get("Canvas/Level/NumberPad/0")));
    h.TapScreen(h.ScreenCenterOf(h.Get("Canvas/Level/NumberPad/backspace")));
    EXPECT_TRUE(Level().keys.empty());
    // A digit still gets through, so the empty list above does not come from taps that never reach
    // the level.
    h.Tap("Canvas/Level/NumberPad/9");
    EXPECT_EQ(Level().keys, (std::vector<std::string>{"9"}));
}

} // namespace
