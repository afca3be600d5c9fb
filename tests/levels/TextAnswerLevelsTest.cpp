// The five levels answered by typing into a text field with the platform's keyboard: a tap on
// the field gives it the keyboard, typed text arrives through the event system, and the accept
// button judges the field's text in lower case, untrimmed. Each is played in both languages,
// each with its own answer.

#include "TapLevelFixture.h"
#include "engine/AudioSource.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/widgets/InputFieldLowerCase.h"

#include <string>
#include <vector>

namespace levels_test {
namespace {

struct TextLevel {
    int level;
    Language language;
    const char* answer;
    /// The tempting wrong answer.
    const char* wrong;
    /// The answer as a careless player types it, in other letter case.
    const char* shouted;
    /// The accept button plays the tap sound.
    bool tapSound;
    /// The other language's answer, where it differs: here it is just another wrong guess.
    const char* otherAnswer = nullptr;
    friend void PrintTo(const TextLevel& t, std::ostream* os) {
        *os << LevelName(t.level) << " in " << CodeOf(t.language);
    }
};

constexpr Language kId = Language::Indonesian;
constexpr Language kEn = Language::English;

const TextLevel kTextLevels[] = {
    {17, kId, "asep", "budi", "ASEP", true},
    {21, kId, "passwordnya", "password", "PassWordNya", true, "the password"},
    {46, kId, "cowok", "cewek", "Cowok", true, "bull"},
    {48, kId, "joko", "amir", "JoKo", false},
    {53, kId, "wik wik", "wikwik", "Wik WIK", true},
    {17, kEn, "asep", "budi", "Asep", true},
    {21, kEn, "the password", "password", "The PASSWORD", true, "passwordnya"},
    {46, kEn, "bull", "cow", "BULL", true, "cowok"},
    {48, kEn, "joko", "amir", "JOKO", false},
    {53, kEn, "wik wik", "wikwik", "WIK wik", true},
};

std::string RowName(const ::testing::TestParamInfo<TextLevel>& row) {
    return "Level" + std::to_string(row.param.level) +
           (row.param.language == Language::English ? "English" : "");
}

class TextAnswerLevel : public TapLevelTest, public ::testing::WithParamInterface<TextLevel> {
  protected:
    void SetUp() override {
        TapLevelTest::SetUp();
        Persistence::UseLanguageForRun(GetParam().language);
    }
    int n() const { return GetParam().level; }
    std::string FieldPath() const { return In(n(), "Play/Jawaban"); }
    engine::InputField& Field() { return *h.Get(FieldPath()).GetComponent<engine::InputField>(); }

    /// Taps the field, as a player does to bring up the keyboard, and types into it.
    void TypeAnswer(const std::string& text) {
        ASSERT_TRUE(h.Tap(FieldPath()));
        // Typed text goes to whatever has the keyboard, so focus is made certain before typing.
        ASSERT_TRUE(Field().isFocused());
        h.Type(text);
    }
    void Accept() { ASSERT_TRUE(h.Tap(In(n(), "Play/AcceptButton"))); }
    void Answer(const std::string& text) {
        TypeAnswer(text);
        Accept();
    }

    // Expects all three lives, so it does not suit a win that follows a mistake.
    void ExpectWon() {
        EXPECT_EQ(h.CountSound("true"), 1);
        EXPECT_EQ(h.CountSound("false"), 0);
        EXPECT_TRUE(SuccessPanelShows());
        EXPECT_EQ(manager().health, 3);
    }
    /// A fresh visit with three lives, the sounds of the last one forgotten.
    void ComeBack() {
        ReenterLevel();
        // The counts cover everything since the last clearing; without this, the second loss in a
        // loop would be counted as two.
        h.ClearSounds();
    }
    // `why` goes into each message because callers run this in loops, where the line alone would
    // not tell which text failed.
    void ExpectLostOneLife(const std::string& why) {
        EXPECT_EQ(manager().health, 2) << why;
        EXPECT_EQ(h.CountSound("false"), 1) << why;
        EXPECT_EQ(h.CountSound("true"), 0) << why;
        // An inactive WinDelay shows that no success sequence has been started, which the missing
        // "true" sound alone would not tell.
        EXPECT_FALSE(h.IsActive(kView + "WinDelay")) << why;
    }
};

TEST_P(TextAnswerLevel, TheTypedAnswerWinsAndGoesOnToTheNextLevel) {
    StartAt(n());
    EXPECT_EQ(Field().text(), "");
    EXPECT_TRUE(h.IsActive(FieldPath() + "/Placeholder")) << "the empty field says what to type";
    Answer(GetParam().answer);
    // Exactly one bubble or none: the row decides whether accept has a tap sound, and the win adds
    // no bubble.
    EXPECT_EQ(Bubbles(), GetParam().tapSound ? 1 : 0);
    ExpectWon();
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), n() + 1);
}

TEST_P(TextAnswerLevel, TheTemptingAnswerCostsALifeAndTheTextStaysToMend) {
    StartAt(n());
    Answer(GetParam().wrong);
    EXPECT_EQ(Bubbles(), GetParam().tapSound ? 1 : 0) << "a loss still sounds only its tap";
    ExpectLostOneLife(GetParam().wrong);
    EXPECT_EQ(Field().text(), GetParam().wrong);
    EXPECT_EQ(h.TextOf(FieldPath() + "/Text"), GetParam().wrong);

    // the player wipes the word and tries again
    ASSERT_TRUE(h.Tap(FieldPath()));
    // The second argument is how many characters to erase. The wrong answers are plain ASCII, so
    // their size in bytes is also their number of letters: 4 for "budi".
    h.Type("", static_cast<int>(std::string(GetParam().wrong).size()));
    ASSERT_EQ(Field().text(), "");
    h.ClearSounds();
    Answer(GetParam().answer);
    EXPECT_EQ(h.CountSound("true"), 1);
    // The life lost earlier is not given back by the right answer, which is why ExpectWon is not
    // used here.
    EXPECT_EQ(manager().health, 2);
}

TEST_P(TextAnswerLevel, LetterCaseDoesNotMatterButSpacesDo) {
    StartAt(n());
    const std::string answer = GetParam().answer;
    // For "asep" the three texts are nothing at all, " asep" and "asep ", so an empty field is
    // also judged and costs a life.
    for (const std::string& typed : {std::string(), " " + answer, answer + " "}) {
        ComeBack();
        Answer(typed);
        ExpectLostOneLife("\"" + typed + "\"");
    }
    // The last loss left two lives; a new visit brings back the three that ExpectWon asks for.
    ComeBack();
    TypeAnswer(GetParam().shouted);
    EXPECT_EQ(h.TextOf(FieldPath() + "/Text"), answer) << "the field shows what it judges";
    Accept();
    ExpectWon();
}

// The field's own lower-casing only keeps the display honest; the judge lower-cases by itself.
TEST_P(TextAnswerLevel, CapitalsWinEvenWhereTheFieldKeepsThem) {
    StartAt(n());
    h.Get(FieldPath()).GetComponent<InputFieldLowerCase>()->SetEnabled(false);
    TypeAnswer(GetParam().shouted);
    // Makes sure the capitals are really still there; otherwise the win would say nothing about
    // the judge.
    ASSERT_EQ(Field().text(), GetParam().shouted);
    Accept();
    ExpectWon();
}

TEST_P(TextAnswerLevel, EnteringAgainShowsAnEmptyFieldWithoutTheKeyboard) {
    StartAt(n());
    // Leaves both text and focus behind, so the checks after the new visit have something to find
    // if either is kept.
    TypeAnswer(GetParam().wrong);
    ReenterLevel();
    EXPECT_EQ(Field().text(), "");
    EXPECT_TRUE(h.IsActive(FieldPath() + "/Placeholder"));
    EXPECT_FALSE(Field().isFocused());
    EXPECT_FALSE(h.platform().system.textInput) << "the phone's keyboard went away";
}

TEST_P(TextAnswerLevel, OddTypingIsKeptSafeAndJudgedLikeAnyOtherWord) {
    StartAt(n());
    const std::string answer = GetParam().answer;
    // The order matters: the check after the loop reads what the last paste left in the field.
    // Each of its three stray bytes turns into one replacement character of three bytes, so "asep"
    // ends up 4 + 9 = 13 bytes long.
    const std::string pastes[] = {
        "🙃🐄 " + answer,
        std::string(1000, 'W'),
        answer + "\xff\xfe\xc3",
    };
    for (const std::string& typed : pastes) {
        // Each paste costs a life, and ExpectLostOneLife wants exactly two left, so each one gets
        // a visit of its own.
        ComeBack();
        TypeAnswer(typed);
        h.Frames(2);
        const std::string& text = Field().text();
        // size() counts bytes, not letters, so the limit is 120 bytes; the 1000 letters would
        // break it if they were not cut.
        EXPECT_LE(text.size(), 3u * 40) << "a long paste is cut to the box";
        EXPECT_EQ(text.find('W'), std::string::npos) << "the field holds lower case only";
        Accept();
        ExpectLostOneLife("odd text");
    }
    // the broken bytes became replacement characters after the answer
    EXPECT_EQ(Field().text(), answer + "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_P(TextAnswerLevel, TheHintGivesTheAnswerAway) {
    StartAt(n());
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    ASSERT_TRUE(h.IsActive(kView + "Bantuan"));
    // The search respects letter case, so the hint must hold the answer in lower case, exactly as
    // in the table.
    EXPECT_NE(h.TextOf(kView + "Bantuan/Panel/Text").find(GetParam().answer), std::string::npos)
        << h.TextOf(kView + "Bantuan/Panel/Text");
}

INSTANTIATE_TEST_SUITE_P(Levels, TextAnswerLevel, ::testing::ValuesIn(kTextLevels), RowName);

// Each language wins with its own word only: a player who reads English is not let through
// by the Indonesian word, nor the other way round.
class OtherLanguagesAnswer : public TextAnswerLevel {};

std::vector<TextLevel> RowsWhoseAnswersDiffer() {
    std::vector<TextLevel> rows;
    for (const TextLevel& row : kTextLevels)
        if (row.otherAnswer) rows.push_back(row);
    return rows;
}

TEST_P(OtherLanguagesAnswer, CostsALifeLikeAnyWrongGuess) {
    StartAt(n());
    Answer(GetParam().otherAnswer);
    ExpectLostOneLife(GetParam().otherAnswer);
    ComeBack();
    Answer(GetParam().answer);
    ExpectWon();
}

INSTANTIATE_TEST_SUITE_P(Levels, OtherLanguagesAnswer,
                         ::testing::ValuesIn(RowsWhoseAnswersDiffer()), RowName);

// The field shows where typing goes: a caret in place of the placeholder while it has the
// keyboard, and a long word shrinks to stay inside the box.

TEST_F(TapLevelTest, TheFieldShowsACaretWhileTypingAndKeepsLongWordsInside) {
    StartAt(17);
    const std::string field = In(17, "Play/Jawaban");
    // The component is kept by reference, so the later reads of fontSize see its current value,
    // while `full` keeps the size at the start.
    engine::Text& text = *h.Get(field + "/Text").GetComponent<engine::Text>();
    const float full = text.fontSize;
    EXPECT_GT(h.ColorOf(field + "/Placeholder").a, 0);
    EXPECT_EQ(h.ColorOf(field + "/Caret").a, 0);

    ASSERT_TRUE(h.Tap(field));
    h.Frames(1);
    EXPECT_EQ(h.ColorOf(field + "/Placeholder").a, 0) << "the caret takes the placeholder's place";
    EXPECT_EQ(h.ColorOf(field + "/Caret").a, 255) << "the caret shows at once";
    h.Type("asep");
    h.Frames(1);
    // A short word must leave the size alone, so the shrinking below comes from the length and not
    // from typing as such.
    EXPECT_EQ(text.fontSize, full);
    h.Type("asepasepasepasepasepasepasepasepasep");
    h.Frames(1);
    EXPECT_LT(text.fontSize, full);
    const float room = text.transform().sizeDelta.x;
    // The width is measured from the text the field really holds, at the size now in use, and may
    // pass the box by one unit at most.
    EXPECT_LE(
        LevelUi::TextWidth(h.Get(field).GetComponent<engine::InputField>()->text(), text.fontSize),
        room + 1);

    // Pressing accept takes the keyboard from the field; how the long word is judged plays no part
    // here.
    ASSERT_TRUE(h.Tap(In(17, "Play/AcceptButton")));
    h.Frames(1);
    EXPECT_EQ(h.ColorOf(field + "/Caret").a, 0) << "no caret once the keyboard is gone";
}

// "Suara Bisik": one space between the two words, and a whisper heard only with the sound off.

constexpr int kSuaraBisik = 53;

class SuaraBisik : public TapLevelTest {
  protected:
    // The audio source sits on the level object itself, not on a child under Play.
    engine::AudioSource& Whisper() {
        return *h.Get(LevelPath(kSuaraBisik)).GetComponent<engine::AudioSource>();
    }
    void TapSoundButton() { ASSERT_TRUE(h.Tap(kView + "BottomBar/SoundButton")); }
    // Asks the platform which clips are running. A muted clip still counts, so hearing it also
    // depends on mute().
    bool WhisperPlays() {
        for (const std::string& clip : h.platform().audio.Playing())
            if (clip == "wik_wik") return true;
        return false;
    }
};

TEST_F(SuaraBisik, OnlyTheTwoWordsWithOneSpaceWin) {
    StartAt(kSuaraBisik);
    const std::string field = In(kSuaraBisik, "Play/Jawaban");
    int lives = 3;
    for (const char* typed : {"wikwik", "wik  wik"}) {
        ASSERT_TRUE(h.Tap(field));
        h.Type(typed);
        ASSERT_TRUE(h.Tap(In(kSuaraBisik, "Play/AcceptButton")));
        // GoogleTest evaluates each argument once, so `lives` drops by one per turn: 2 after the
        // first text, 1 after the second. One life is left for the right answer.
        EXPECT_EQ(manager().health, --lives) << typed;
        ASSERT_TRUE(h.Tap(field));
        // Ten is more than the 8 characters of the longer text, so the field is empty after either
        // one.
        h.Type("", 10);
    }
    ASSERT_TRUE(h.Tap(field));
    h.Type("wik wik");
    ASSERT_TRUE(h.Tap(In(kSuaraBisik, "Play/AcceptButton")));
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(SuaraBisik, TheWhisperIsHeardOnlyWhileTheGameSoundIsOff) {
    StartAt(kSuaraBisik);
    ASSERT_TRUE(WhisperPlays()) << "the whisper runs from the start";
    EXPECT_TRUE(Whisper().loop);
    EXPECT_TRUE(Whisper().mute()) << "drowned by the game's sound";

    TapSoundButton();
    ASSERT_FALSE(Persistence::soundState.Value());
    EXPECT_FALSE(Whisper().mute()) << "audible the moment the sound goes off";
    EXPECT_TRUE(WhisperPlays());
    // The clip loops, so it should still be running after this wait.
    h.Seconds(5);
    EXPECT_TRUE(WhisperPlays()) << "it keeps whispering";

    TapSoundButton();
    EXPECT_TRUE(Whisper().mute()) << "muted again the moment the sound comes back";
}

TEST_F(SuaraBisik, LeavingStopsTheWhisperAndComingBackStartsItMuted) {
    StartAt(kSuaraBisik);
    ReenterLevel();
    h.Frames(1);
    ASSERT_TRUE(WhisperPlays()) << "a level entered again whispers again";
    int whispers = 0;
    // StartAt emptied the log after the first visit began, so the single entry expected here
    // belongs to the second visit. Its recorded volume shows that the clip began silent and was
    // not muted a moment later.
    for (const auto& played : h.Sounds())
        if (played.clip == "wik_wik") {
            ++whispers;
            EXPECT_EQ(played.volume, 0.f) << "never a moment aloud while the sound is on";
        }
    EXPECT_EQ(whispers, 1);

    // The flag is shared by the whole program, so it is put back straight after the call, as
    // ReenterLevel does.
    Persistence::isTesting = true;
    manager().NextLevel();
    Persistence::isTesting = false;
    h.Frames(1);
    EXPECT_FALSE(WhisperPlays()) << "the next level is quiet";
}

TEST_F(SuaraBisik, WithTheSoundOffWhenTheLevelBeginsTheWhisperIsAudibleAtOnce) {
    StartAt(kSuaraBisik);
    // The sound goes off before the new visit begins, so the level has to take up that state on
    // entering; no later switch comes to correct it.
    TapSoundButton();
    h.ClearSounds();
    ReenterLevel();
    ASSERT_TRUE(WhisperPlays());
    EXPECT_FALSE(Whisper().mute());
}

} // namespace
} // namespace levels_test
