// The menu's "ID | EN" switch: the player's language, chosen with a tap, spoken at once on
// every menu screen, kept with the progress for the next launch, and carried into play.

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Art.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Persistence.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using harness::GameHarness;
using Wobblewit::Language;
using Wobblewit::Persistence;

namespace {

const std::string kMain = "Canvas/MenuUtama";
const std::string kCards = "Canvas/PilihBab/Chapters";
const std::string kSwitch = kMain + "/Bahasa";

/// One text of the menu: the main-screen button that shows its screen (none: the main
/// screen), its label's path and what it says in each language.
struct MenuLine {
    std::string opener;
    std::string path;
    std::string indonesian;
    std::string english;
};

const std::vector<MenuLine> kLines = {
    {"", kMain + "/Tagline", "Jawaban yang jelas biasanya salah!",
     "The obvious answer is usually wrong!"},
    {"", kMain + "/Mainkan/Text", "MAINKAN", "PLAY"},
    {"", kMain + "/Rating/Caption", "Beri Nilai", "Rate Us"},
    {"", kMain + "/Keluar/Text", "KELUAR", "EXIT"},
    {"Mainkan", "Canvas/PilihBab/Title", "Pilih Bab", "Chapters"},
    {"Mainkan", kCards + "/Bab2/Text", "Bab 2", "Chapter 2"},
    {"Mainkan", kCards + "/Bab3/Levels", "Level 41-60", "Levels 41-60"},
    {"Mainkan", kCards + "/Bab1/Status", "✅ sudah selesai", "✅ all done"},
    {"Mainkan", kCards + "/Bab2/Status", "▶️ ayo main!", "▶️ let's play!"},
    {"Mainkan", kCards + "/Bab3/Status", "🔒 selesaikan Bab 2 dulu", "🔒 finish Chapter 2 first"},
    {"Mainkan", "Canvas/PilihBab/Balik/Text", "KEMBALI", "BACK"},
    {"Youtube", "Canvas/ChannelYoutube/Brindle/Creator", "oleh quell dunmere", "by quell dunmere"},
    {"Youtube", "Canvas/ChannelYoutube/Gorvish/Tonton/Text", "TONTON", "WATCH"},
    {"Credit", "Canvas/Credit/MadeBy", "Dibuat oleh", "Made by"},
    {"Credit", "Canvas/Credit/Vesk/Name", "vesk gorvish", "vesk gorvish"},
    {"Credit", "Canvas/Credit/Thanks", "Terima kasih sudah bermain!", "Thanks for playing!"},
};

/// Launches of the app on one store, as a player's device keeps it between runs.
class LanguageSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override { Persistence::ResetForTests(); }
    void TearDown() override {
        h.reset();
        Persistence::ResetForTests();
    }

    /// The app starts on the menu, with the store as the last run left it.
    void Launch() {
        h.reset();
        Persistence::ResetForTests();
        h = std::make_unique<GameHarness>(base::Vec2{1080, 1920}, &store);
        h->Load("Menu");
        h->Frames(1);
    }

    std::optional<int> StoredLanguage() {
        if (!store.Exists(Persistence::languageKey)) return std::nullopt;
        return store.LoadInt(Persistence::languageKey);
    }

    /// Every menu text, read on its own screen, says what it says in that language.
    void ExpectEveryScreenSpeaks(Language language) {
        for (const MenuLine& line : kLines) {
            SCOPED_TRACE(line.path);
            if (!line.opener.empty()) {
                ASSERT_TRUE(h->Tap(kMain + "/" + line.opener));
            }
            EXPECT_EQ(h->TextOf(line.path),
                      language == Language::English ? line.english : line.indonesian);
            if (!line.opener.empty()) h->PressBack();
            h->Frames(1);
        }
    }

    /// The switch's code of a language: drawn bold and plain white when it is the one spoken.
    bool ShownAsSpoken(const std::string& code) {
        auto* text = h->Get(kSwitch + "/" + code).GetComponent<engine::Text>();
        return text->font == Wobblewit::Art::BoldFont() && text->color == base::Color::White();
    }

    platform::headless::HeadlessStorage store;
    std::unique_ptr<GameHarness> h;
};

TEST_F(LanguageSwitchTest, ATapSpeaksEnglishAtOnceOnEveryScreenAndAnotherSpeaksIndonesianAgain) {
    store.values[Persistence::babOpenedKey] = 2;
    Launch();
    ExpectEveryScreenSpeaks(Language::Indonesian);
    EXPECT_TRUE(ShownAsSpoken("ID"));
    EXPECT_FALSE(ShownAsSpoken("EN"));

    h->ClearSounds();
    ASSERT_TRUE(h->Tap(kSwitch));
    EXPECT_EQ(h->CountSoundsStartingWith("bubble"), 1);
    EXPECT_EQ(Persistence::language.Value(), Language::English);
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(h->TextOf(kMain + "/Mainkan/Text"), "PLAY") << "at once, in the same frame";
    EXPECT_TRUE(ShownAsSpoken("EN"));
    EXPECT_FALSE(ShownAsSpoken("ID"));
    ExpectEveryScreenSpeaks(Language::English);

    ASSERT_TRUE(h->Tap(kSwitch));
    EXPECT_EQ(StoredLanguage(), 0);
    EXPECT_TRUE(ShownAsSpoken("ID"));
    ExpectEveryScreenSpeaks(Language::Indonesian);
}

TEST_F(LanguageSwitchTest, TheChoiceOutlivesARelaunchAndSwitchingBackLosesNoProgress) {
    store.values[Persistence::babOpenedKey] = 2;
    store.values[Persistence::bantuanKey] = 1;
    Launch();
    ASSERT_TRUE(h->Tap(kSwitch));

    Launch();
    EXPECT_EQ(Persistence::language.Value(), Language::English);
    EXPECT_EQ(h->TextOf(kMain + "/Mainkan/Text"), "PLAY");
    EXPECT_TRUE(ShownAsSpoken("EN"));
    ASSERT_TRUE(h->Tap(kSwitch));
    EXPECT_EQ(h->TextOf(kMain + "/Mainkan/Text"), "MAINKAN");

    Launch();
    EXPECT_EQ(Persistence::language.Value(), Language::Indonesian);
    ExpectEveryScreenSpeaks(Language::Indonesian);
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 1);
    EXPECT_EQ(store.values[Persistence::babOpenedKey], 2);
    EXPECT_EQ(store.values[Persistence::bantuanKey], 1);
    ASSERT_TRUE(h->Tap(kMain + "/Mainkan"));
    EXPECT_TRUE(h->Get(kCards + "/Bab2").GetComponent<engine::Button>()->interactable())
        << "the second chapter still open";
}

// The game screen and the level are built as play starts, in the language chosen on the menu.
TEST_F(LanguageSwitchTest, PlayStartedFromTheEnglishMenuIsInEnglish) {
    Launch();
    ASSERT_TRUE(h->Tap(kSwitch));
    ASSERT_TRUE(h->Tap(kMain + "/Mainkan"));
    ASSERT_TRUE(h->Tap(kCards + "/Bab1"));
    h->Frames(1);
    ASSERT_EQ(h->scene().name(), "Main");
    ASSERT_TRUE(h->Tap("Canvas/UIView/TopBar/PauseButton"));
    EXPECT_EQ(h->TextOf("Canvas/UIView/Pause/Panel/Title"), "Paused");
    EXPECT_EQ(h->TextOf("Canvas/UIView/Pause/Panel/Balik/Text"), "Back to Menu");
    ASSERT_TRUE(h->Tap("Canvas/UIView/Pause/Panel/Lanjut"));
    ASSERT_TRUE(h->Tap("Canvas/UIView/BottomBar/BantuanButton"));
    EXPECT_EQ(h->TextOf("Canvas/UIView/Bantuan/Panel/Title"), "Hint");
    const Wobblewit::Said hint = Wobblewit::LevelRowOf(1).texts.hint;
    EXPECT_EQ(h->TextOf("Canvas/UIView/Bantuan/Panel/Text"), std::string(hint.en));
    // and back on the menu, which still speaks it
    ASSERT_TRUE(h->Tap("Canvas/UIView/Bantuan/Panel/Sip"));
    ASSERT_TRUE(h->Tap("Canvas/UIView/TopBar/PauseButton"));
    ASSERT_TRUE(h->Tap("Canvas/UIView/Pause/Panel/Balik"));
    h->Frames(1);
    ASSERT_EQ(h->scene().name(), "Menu");
    EXPECT_EQ(h->TextOf(kMain + "/Mainkan/Text"), "PLAY");
}

/// What a store may hold under the language's key before a launch, and what the game does.
struct StoredCase {
    const char* name;
    std::optional<int> stored;
    Language spoken;
    bool logged;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredLanguageTest : public LanguageSwitchTest,
                           public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLanguageTest, ALaunchSpeaksTheStoredLanguageAndKeepsTheRestOfTheStore) {
    const StoredCase& c = GetParam();
    store.values[Persistence::babOpenedKey] = 2;
    store.values[Persistence::bantuanKey] = 0;
    if (c.stored) store.values[Persistence::languageKey] = *c.stored;
    Launch();
    EXPECT_EQ(Persistence::language.Value(), c.spoken);
    EXPECT_EQ(h->TextOf(kMain + "/Mainkan/Text"),
              c.spoken == Language::English ? "PLAY" : "MAINKAN");
    EXPECT_EQ(h->LogContains("Persistence: the stored language " +
                             std::to_string(c.stored.value_or(0)) +
                             " is not one the game speaks; playing in Indonesian"),
              c.logged);
    // nothing else is lost, and the store keeps what it had until the player chooses
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 0);
    EXPECT_EQ(StoredLanguage(), c.stored) << "no key is written for a player who never chose";
    h->Seconds(0.5);
    EXPECT_EQ(StoredLanguage(), c.stored);
    ASSERT_TRUE(h->Tap(kSwitch));
    EXPECT_EQ(StoredLanguage(), c.spoken == Language::English ? 0 : 1);
    EXPECT_EQ(store.values[Persistence::babOpenedKey], 2);
    EXPECT_EQ(store.values[Persistence::bantuanKey], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, StoredLanguageTest,
    ::testing::Values(StoredCase{"OlderStoreWithoutIt", std::nullopt, Language::Indonesian, false},
                      StoredCase{"Indonesian", 0, Language::Indonesian, false},
                      StoredCase{"English", 1, Language::English, false},
                      StoredCase{"DamagedSeven", 7, Language::Indonesian, true},
                      StoredCase{"DamagedNegative", -1, Language::Indonesian, true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
