/*
 * Types into a text field through the harness and checks its text, its focus and the platform's
 * request for text input. The fixture builds a field with a label and a hint, records the change
 * notifications, and adds a button to tap away to. Typing counts only after a tap has focused the
 * field.
 */
#include "engine/ui/InputField.h"

#include "EngineTestKit.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::MakeBox;
using harness::GameHarness;

namespace {

/// A text field with its label and hint, and a button beside it to tap away to.
struct Field : ::testing::Test {
    // Declared before the harness, so the list is still alive while the scene is torn down.
    std::vector<std::string> changes;
    base::Subscription recordChanges;
    GameHarness h;
    InputField* field = nullptr;

    void SetUp() override {
        h.Build([this](Scene& s) {
            auto& canvas = enginetest::MakeCanvas(s);
            MakeBox(canvas, "Button", {0, 0}, {300, 150}).AddComponent<Button>();
            auto& box = MakeBox(canvas, "Field", {0, 400}, {600, 120});
            field = &box.AddComponent<InputField>();
            field->textComponent = &box.AddChild("Text").AddComponent<Text>();
            field->placeholder = &box.AddChild("Placeholder").AddComponent<Text>();
            field->placeholder->text = "Ketik di sini";
            recordChanges = field->onValueChanged().Subscribe(
                [this](const std::string& t) { changes.push_back(t); });
        });
        h.Frames(1);
    }
};

TEST_F(Field, TappingTheFieldAsksForTextInputAndTypingFillsIt) {
    EXPECT_FALSE(h.platform().system.textInput);
    // Nothing has focus yet, so the text is dropped and no change is recorded.
    h.Type("ignored");
    EXPECT_EQ(field->text(), "");
    h.Tap("Canvas/Field");
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(h.platform().system.textInput);
    h.Type("kuda");
    // The second argument is a number of backspaces.
    h.Type("", 1);
    EXPECT_EQ(field->text(), "kud");
    EXPECT_EQ(h.TextOf("Canvas/Field/Text"), "kud");
    EXPECT_FALSE(h.IsActive("Canvas/Field/Placeholder"));
    // Typed text is reported as one change, not letter by letter.
    EXPECT_EQ(changes, (std::vector<std::string>{"kuda", "kud"}));
    h.Tap("Canvas/Button");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(h.platform().system.textInput);
}

TEST_F(Field, BackspaceRemovesWholeCharactersAndHidingTheFieldEndsInput) {
    h.Tap("Canvas/Field");
    h.Type("é🍌");
    h.Type("", 1);
    EXPECT_EQ(field->text(), "é");
    // More backspaces than characters: the surplus does nothing.
    h.Type("", 5);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(h.IsActive("Canvas/Field/Placeholder"));
    // Hidden while still focused, so the field itself has to end text input.
    h.Get("Canvas/Field").SetActive(false);
    EXPECT_FALSE(h.platform().system.textInput);
}

std::string Times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// The limit counts what the player sees as one character: a letter with its accents, an emoji
// with its skin tone, a family joined into one, a flag; never the bytes they take. A backspace
// takes one such character away whole.
TEST_F(Field, TheLimitAndBackspaceCountCharactersAsThePlayerSeesThem) {
    struct Case {
        const char* why;
        std::string typed;
        int backspaces;
        std::string kept;
    };
    // The family is three emoji held together by two joiners, 18 bytes in UTF-8; the thumb is a
    // hand plus a skin tone, and the accent a plain "e" followed by a combining mark.
    const std::string family = "👨‍👩‍👧", thumb = "👍🏽", accent = "e\xCC\x81";
    // With the limit at 40, 25 pairs of letter and emoji are 50 characters and keep 20 pairs; 41
    // flags are 82 code points but keep 40 whole flags.
    const Case cases[] = {
        {"forty emoji", Times("😀", 40), 0, Times("😀", 40)},
        {"one emoji past the limit", Times("😀", 41), 0, Times("😀", 40)},
        {"accented letters and emoji", Times("é😀", 25), 0, Times("é😀", 20)},
        {"letters with a combining accent", Times(accent, 45), 0, Times(accent, 40)},
        {"families and skin tones", Times(family + thumb, 21), 0, Times(family + thumb, 20)},
        {"flags", Times("🇮🇩", 41), 0, Times("🇮🇩", 40)},
        {"broken bytes, one each", std::string(50, '\xFF'), 0, std::string(40, '\xFF')},
        {"a backspace takes the whole family", "ab" + family, 1, "ab"},
        {"a backspace takes the skin tone with its hand", "ok" + thumb, 1, "ok"},
        {"a backspace takes the accent with its letter", "ku" + accent, 1, "ku"},
    };
    field->characterLimit = 40;
    h.Tap("Canvas/Field");
    for (const Case& c : cases) {
        // Empties the field between cases, while the focus from the one tap stays.
        field->SetText("");
        h.Type(c.typed, c.backspaces);
        EXPECT_EQ(field->text(), c.kept) << c.why;
    }
}

TEST_F(Field, SettingTheSameTextTellsNobody) {
    // Setting text from code notifies listeners too, without focus, but only when the text
    // differs.
    field->SetText("jam");
    field->SetText("jam");
    EXPECT_EQ(changes, (std::vector<std::string>{"jam"}));
}

} // namespace
