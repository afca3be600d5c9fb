// The game screen's own words, built as play starts in the language the game speaks.

#include "GameScreenFixture.h"
#include "support/Languages.h"

#include <string>
#include <vector>

namespace gamescreen_test {
namespace {

/// A label of the game screen and what it says in each language.
struct Words {
    // Relative to the view's root, which the test puts in front.
    std::string path;
    std::string indonesian;
    std::string english;
};

// Some rows read the same in both languages, and the last one holds only on level 2, the level the
// test starts at.
const std::vector<Words> kWords = {
    {"Win/Panel/CakepArea/Cakep/Text", "CAKEP!", "NICE!"},
    {"Win/Panel/Kartu/Text", "kamu pinter juga ternyata", "turns out you're pretty smart"},
    {"Win/Panel/Lanjut/Text", "Lanjut", "Next"},
    {"Iklan/Plumcrest/Heading", "Coba juga game kami yang lain!", "Try our other games too!"},
    {"Iklan/Fernhollow/Main/Text", "Download", "Download"},
    {"Iklan/Dovetide/Main/Text", "Main Sekarang", "Play Now"},
    {"Iklan/Youtube/Heading", "Mampir ke channel kami!", "Drop by our channel!"},
    {"Lose/Panel/Title", "Yah, Kalah!", "Aww, You Lost!"},
    {"Lose/Panel/Ulang/Text", "Ulang", "Retry"},
    {"Lose/Panel/Balik/Text", "Balik", "Menu"},
    {"Becanda/Panel/Text", "BECANDA DOANG!", "JUST KIDDING!"},
    {"Pause/Panel/Title", "Jeda Dulu", "Paused"},
    {"Pause/Panel/KeysTitle", "Main di komputer?", "Playing on a computer?"},
    {"Pause/Panel/Lanjut/Text", "Lanjut", "Resume"},
    {"Pause/Panel/Balik/Text", "Balik ke Menu", "Back to Menu"},
    {"Bantuan/Panel/Title", "Bantuan", "Hint"},
    {"Bantuan/Panel/Sip/Text", "Sip!", "Got it!"},
    {"TopBar/Level", "level 2", "level 2"},
};

// Runs the whole check once for each language.
class PanelWordsTest : public GameScreenTest, public ::testing::WithParamInterface<Language> {
  protected:
    // Any language other than English gets the Indonesian words. The result refers into the row
    // passed in, so it is valid only as long as that row.
    const std::string& InLanguage(const Words& words) const {
        return GetParam() == Language::English ? words.english : words.indonesian;
    }
};

TEST_P(PanelWordsTest, EveryPanelSpeaksTheLanguageOfTheRun) {
    // Must come before the start, because the words are built then and the panels are not filled
    // again afterwards by this test.
    Persistence::UseLanguageForRun(GetParam());
    StartAt(2);
    // The win, lose and hint panels have not been opened at this point, so their words must
    // already be in place while they are hidden.
    for (const Words& words : kWords)
        EXPECT_EQ(h.TextOf(kView + words.path), InLanguage(words)) << words.path;
    // the computer's keys, and the level's own hint as the panel opens
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    // Searched for one line only, as the text lists other keys besides.
    const std::string keys = h.TextOf(kView + "Pause/Panel/Keys/Text");
    EXPECT_NE(keys.find(GetParam() == Language::English ? "Space : shake the phone"
                                                        : "Spasi : kocok hape"),
              std::string::npos)
        << keys;
    // The pause panel has to be closed first so that the hint button can be reached.
    ASSERT_TRUE(Tap("Pause/Panel/Lanjut"));
    ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
    const Said hint = LevelRowOf(2).texts.hint;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the panel's text must begin with the hint and may go on after it.
    EXPECT_EQ(h.TextOf(kView + "Bantuan/Panel/Text").rfind(std::string(hint.In(GetParam())), 0),
              0u);
}

// The generator names each run after its language, so a failure tells at once which words were
// wrong.
INSTANTIATE_TEST_SUITE_P(GameScreen, PanelWordsTest, harness::BothLanguages(),
                         [](const auto& p) { return harness::LanguageName(p.param); });

} // namespace
} // namespace gamescreen_test
