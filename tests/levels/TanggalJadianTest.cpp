// Level 20, "Tanggal Jadian": a chat unfolds one bubble a second on the wait timer and stops
// twice for a question; the pause panel holds it.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

// Checks the chat against a timetable: `due` holds the engine time of the last expected step, and
// Step looks at the screen shortly before and shortly after the next one. Start and Answer set
// `due` afresh, since the chat counts its next second from there. Tests that open a panel set it
// again when the panel closes and step only by what was left of the second. BubblesUp and Asking
// together tell how far the chat has got.
constexpr int kLevel = 20;
const std::string kPanel = In(kLevel, "Play/Hape/Jawaban");

std::string Option(int k) {
    return kPanel + "/Pilihan/Option" + std::to_string(k);
}

class TanggalJadian : public TapLevelTest {
  protected:
    /// How many bubbles are up; they come in order, so this says which.
    int BubblesUp() {
        int up = 0;
        for (int i = 1; i <= 7; ++i)
            up += h.IsActive(In(kLevel, "Play/Hape/Chat/Chat" + std::to_string(i))) ? 1 : 0;
        return up;
    }
    bool Asking() { return h.IsActive(kPanel); }
    // The three answers in the order of their buttons; the second question reuses the same buttons
    // with other texts.
    std::vector<std::string> Answers() {
        return {h.TextOf(Option(1) + "/Text"), h.TextOf(Option(2) + "/Text"),
                h.TextOf(Option(3) + "/Text")};
    }
    // StartAt runs the first frame and then clears the sounds, so the first bubble is already up
    // and its sound is no longer counted.
    void Start() {
        StartAt(kLevel);
        due = h.engine().time();
    }
    // The chat goes on from the tap, however long the question stood open, so the timetable
    // restarts here.
    void Answer(int option) {
        ASSERT_TRUE(h.Tap(Option(option)));
        due = h.engine().time();
    }
    /// Runs to just before the step due `seconds` after the one before (or the last answer),
    /// notes what shows then in `before`, and runs on to just after it.
    void Step(double seconds) {
        // `due` grows by the exact step and not from the present time, so the 0.05 s of overrun
        // never adds up: two steps of 1 from time t look at t+0.95 and t+1.05, then at t+1.95 and
        // t+2.05.
        due += seconds;
        RunTo(due - 0.05);
        before = {BubblesUp(), Asking()};
        RunTo(due + 0.05);
    }
    void RunTo(double time) {
        while (h.engine().time() < time)
            h.Frames(1);
    }
    double due = 0;
    // The bubble count and whether a question was open just before the last step; it shows that
    // the step did not come early.
    std::pair<int, bool> before;
};

TEST_F(TanggalJadian, TheChatRunsOneStepASecondAndWaitsForEachAnswer) {
    Start();
    EXPECT_EQ(BubblesUp(), 1);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Bubbles(), 0) << "the first bubble sounded in the first frame";

    Step(1);
    EXPECT_EQ(before, (std::pair{1, false}));
    EXPECT_EQ(BubblesUp(), 2);
    Step(1);
    EXPECT_EQ(BubblesUp(), 3);
    Step(1);
    EXPECT_EQ(before, (std::pair{3, false}));
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Answers(), (std::vector<std::string>{"Tgl 30 kan", "Tgl 31", "Lupa sih"}));
    // Three times the usual step, so a chat that did not wait would have moved on.
    h.Seconds(3);
    EXPECT_EQ(BubblesUp(), 3) << "the chat waits for the answer";

    Answer(2);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(BubblesUp(), 4) << "the answer is the player's own bubble";
    Step(1);
    EXPECT_EQ(BubblesUp(), 5);
    Step(1);
    EXPECT_EQ(before, (std::pair{5, false}));
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Answers(), (std::vector<std::string>{"April", "September", "Juli"}));

    // April and September have only thirty days, so of the three months only July fits the 31st
    // chosen before.
    Answer(3);
    EXPECT_EQ(BubblesUp(), 6);
    Step(1);
    EXPECT_EQ(BubblesUp(), 7);
    EXPECT_EQ(h.CountSound("true"), 0);
    // The win is a step of its own, one second after the seventh bubble.
    Step(1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 3);
    EXPECT_TRUE(SuccessPanelShows());
}

TEST_F(TanggalJadian, AWrongAnswerCostsALifeAndKeepsTheQuestionOpen) {
    // the question, a wrong answer to it, and the one that goes on
    const struct {
        int question, wrong, right;
    } cases[] = {{1, 1, 2}, {1, 3, 2}, {2, 1, 3}, {2, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.question) + ", option " +
                     std::to_string(c.wrong));
        // Loads the scene anew for each row, so the lives are back at three and the sounds
        // cleared, and one wrong answer must leave exactly two lives and one "false".
        StartAt(kLevel);
        // The first question is due at 3 s and the second 2 s after the right answer to the first;
        // each limit leaves half a second to spare.
        ASSERT_TRUE(h.Until([this] { return Asking(); }, 3.5));
        if (c.question == 2) {
            ASSERT_TRUE(h.Tap(Option(2)));
            ASSERT_TRUE(h.Until([this] { return Asking(); }, 2.5));
        }
        const int shown = BubblesUp();
        ASSERT_TRUE(h.Tap(Option(c.wrong)));
        EXPECT_EQ(manager().health, 2);
        EXPECT_EQ(h.CountSound("false"), 1);
        // Longer than one step, so a chat that took the wrong answer as an answer would show
        // another bubble.
        h.Seconds(1.5);
        EXPECT_TRUE(Asking()) << "the answers stay on screen";
        EXPECT_EQ(BubblesUp(), shown);

        ASSERT_TRUE(h.Tap(Option(c.right)));
        EXPECT_FALSE(Asking());
        EXPECT_EQ(BubblesUp(), shown + 1);
    }
}

TEST_F(TanggalJadian, ThePausePanelHoldsTheChat) {
    Start();
    h.Seconds(0.5);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    // The part of the second already played, about 0.5 s, read after the tap so that the frames
    // the tap took are in it.
    const double played = h.engine().time() - due;
    ASSERT_TRUE(h.IsActive(kView + "Pause"));
    h.Seconds(5);
    EXPECT_EQ(BubblesUp(), 1) << "no bubble comes while the game is paused";
    ASSERT_TRUE(h.Tap(kView + "Pause/Panel/Lanjut"));
    // Time under the panel must not count: from here only 1 - played is left until the second
    // bubble.
    due = h.engine().time();
    Step(1 - played);
    EXPECT_EQ(before.first, 1);
    EXPECT_EQ(BubblesUp(), 2) << "the second comes after a second of play";
    Step(1);
    EXPECT_EQ(BubblesUp(), 3);
}

TEST_F(TanggalJadian, TheHintPanelHoldsTheChatToo) {
    Start();
    h.Seconds(1.5);
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    // The second bubble came 1 s after the start, so taking that off leaves the time played
    // towards the third.
    const double played = h.engine().time() - due - 1;
    h.Seconds(4);
    EXPECT_EQ(BubblesUp(), 2);
    ASSERT_TRUE(h.Tap(kView + "Bantuan/Panel/Sip"));
    due = h.engine().time();
    Step(1 - played);
    EXPECT_EQ(BubblesUp(), 3);
}

TEST_F(TanggalJadian, EnteringAgainStartsTheChatOverAndTheOldStepNeverComes) {
    Start();
    // Three bubbles are up and the question is due half a second later; an old step still pending
    // would fall into the new visit's first second.
    h.Seconds(2.5);
    ReenterLevel();
    due = h.engine().time();
    EXPECT_EQ(BubblesUp(), 1);
    EXPECT_FALSE(Asking());
    Step(1);
    EXPECT_EQ(BubblesUp(), 2);
    // Covers two steps at once, the third bubble and the question, which is due 3 s after
    // entering.
    Step(2);
    EXPECT_TRUE(Asking());
}

// In English the chat dates the 31st and the answers are English; July still has the 31st.
TEST_F(TanggalJadian, InEnglishTheChatAsksTheSameInEnglishAndJulyWins) {
    Persistence::UseLanguageForRun(Language::English);
    Start();
    EXPECT_EQ(h.TextOf(In(kLevel, "Play/Hape/Chat/Chat1/Text")), "babe, today's the 31st 🥰");
    ASSERT_TRUE(h.Until([this] { return Asking(); }, 5));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"The 30th?", "The 31st", "I forgot"}));
    Answer(1);
    EXPECT_EQ(manager().health, 2) << "the 30th is a day early";
    Answer(2);
    EXPECT_EQ(h.TextOf(In(kLevel, "Play/Hape/Chat/Chat4/Text")), "the 31st of course, babe 😎");
    ASSERT_TRUE(h.Until([this] { return Asking(); }, 5));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"April", "September", "July"}));
    Answer(3);
    // Two steps, the seventh bubble and the win, and then the success sequence have to fit into
    // these 5 s.
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Win"); }, 5));
    EXPECT_EQ(manager().health, 2);
}

} // namespace
} // namespace levels_test
