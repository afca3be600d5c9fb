/*
 * Checks lower-casing first as a plain function over a table of UTF-8 strings, then as a component
 * that rewrites an input field when its text changes. The field tests feed it by typing or by
 * setting the text, and count corrections through the log, which tells one rewrite from several.
 * The fixture taps the field first so that typed text reaches it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/widgets/InputFieldLowerCase.h"
#include "game/widgets/LowerCase.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

// The UTF-8 bytes of U+FFFD, the replacement character.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(LowerCaseUtf8Test, LowersLettersOfEveryScriptAndRepairsBrokenText) {
    struct Case {
        const char* why;
        std::string typed, expected;
        int invalidBytes;
    };
    // Broken input gets one replacement per invalid byte: two for the overlong slash, three for
    // the surrogate, one for the lone lead byte at the end. The stray-byte literal is split
    // because the B would otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"empty", "", "", 0},
        {"already lower", "saya lapar", "saya lapar", 0},
        {"mixed case", "JaWaB SemBiLan", "jawab sembilan", 0},
        {"digits and signs stay", "ABC 123 !?-_", "abc 123 !?-_", 0},
        {"accented Latin", "ÀÉÎÕÜ Ç Ñ", "àéîõü ç ñ", 0},
        {"Greek", "ΑΒΓΔ", "αβγδ", 0},
        {"Cyrillic", "ПРИВЕТ", "привет", 0},
        {"dotted capital I", "İ", "i", 0},
        {"emoji stay", "🍌 OK 👍🏽 👨‍👩‍👧", "🍌 ok 👍🏽 👨‍👩‍👧",
         0},
        {"stray byte",
         "A\xFF"
         "B",
         "a" + kReplacement + "b", 1},
        {"cut-off sequence at the end", "A\xC3", "a" + kReplacement, 1},
        {"overlong slash", "\xC0\xAF", kReplacement + kReplacement, 2},
        {"encoded surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement, 3},
    };
    for (const Case& c : cases) {
        const Wobblewit::LowerCaseResult result = Wobblewit::LowerCaseUtf8(c.typed);
        EXPECT_EQ(result.text, c.expected) << c.why;
        EXPECT_EQ(result.invalidBytes, c.invalidBytes) << c.why;
    }
}

class InputFieldLowerCaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Build([](Scene& s) {
            auto& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            auto& field = canvas.AddChild("Field");
            field.transform().sizeDelta = {800, 150};
            field.AddComponent<Image>();
            auto& label = field.AddChild("Text");
            auto& text = label.AddComponent<Text>();
            auto& inp = field.AddComponent<InputField>();
            inp.textComponent = &text;
            field.AddComponent<Wobblewit::InputFieldLowerCase>();
        });
        h.Tap("Canvas/Field");
    }
    InputField& Field() { return *h.Get("Canvas/Field").GetComponent<InputField>(); }
    int Corrections() {
        // The component logs this exact text once per correction, so changing it there breaks
        // these counts.
        return static_cast<int>(std::count(h.Log().begin(), h.Log().end(), "asdasd"));
    }
    GameHarness h;
};

TEST_F(InputFieldLowerCaseTest, CapitalsBecomeSmallAndLowerCaseIsLeftAlone) {
    h.Type("saya");
    EXPECT_EQ(Field().text(), "saya");
    EXPECT_EQ(Corrections(), 0);
    h.Type("K");
    EXPECT_EQ(Field().text(), "sayak");
    EXPECT_EQ(h.TextOf("Canvas/Field/Text"), "sayak");
    EXPECT_EQ(Corrections(), 1);
    // Three capitals arrive in one piece and cost one correction, raising the count from 1 to 2.
    h.Type(" PiSaNg");
    EXPECT_EQ(Field().text(), "sayak pisang");
    EXPECT_EQ(Corrections(), 2);
}

TEST_F(InputFieldLowerCaseTest, FieldIsCorrectedOnlyWhileActiveAndAgainAfterComingBack) {
    GameObject& field = h.Get("Canvas/Field");
    field.SetActive(false);
    Field().SetText("ABC");
    EXPECT_EQ(Field().text(), "ABC");
    field.SetActive(true);
    // The final count of 1 belongs to this call alone: coming back did not correct the "ABC"
    // already waiting in the field.
    Field().SetText("ABCD");
    EXPECT_EQ(Field().text(), "abcd");
    EXPECT_EQ(Corrections(), 1);
}

TEST_F(InputFieldLowerCaseTest, BrokenTextIsRepairedWithOneClearLineAndNoCrash) {
    h.Type("A\xFF\xFE");
    EXPECT_EQ(Field().text(), "a" + kReplacement + kReplacement);
    EXPECT_EQ(Corrections(), 1);
    // Two bad bytes still give one line about the repair, next to the one for the correction.
    EXPECT_EQ(h.Log().size(), 2u);
    // The replacement characters now in the field are valid UTF-8, so another lower-case letter
    // needs no correction.
    h.Type("b");
    EXPECT_EQ(Corrections(), 1);
}

TEST_F(InputFieldLowerCaseTest, LongPasteIsLoweredInOneCorrection) {
    std::string paste;
    // Each piece mixes one-, two- and four-byte characters, and 20000 of them make a text of
    // 100000 characters that must be rewritten in a single pass.
    for (int i = 0; i < 20000; ++i)
        paste += "Ab🍌Ç ";
    std::string expected;
    for (int i = 0; i < 20000; ++i)
        expected += "ab🍌ç ";
    h.Type(paste);
    EXPECT_EQ(Field().text(), expected);
    EXPECT_EQ(Corrections(), 1);
}

TEST_F(InputFieldLowerCaseTest, OtherListenersOfTheFieldOutliveItsDeactivation) {
    int heard = 0;
    auto other = Field().onValueChanged().Subscribe([&](const std::string&) { ++heard; });
    h.Get("Canvas/Field").SetActive(false);
    h.Get("Canvas/Field").SetActive(true);
    // The text is lower case already, so no correction can cause a second change, and one call
    // means the other listener survived.
    Field().SetText("x");
    EXPECT_EQ(heard, 1);
    // The listener refers to a local counter, while the field lives on in the fixture, so it has
    // to go before the test returns.
    other.Unsubscribe();
}

} // namespace
