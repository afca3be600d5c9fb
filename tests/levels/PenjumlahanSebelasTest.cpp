// Level 45, "Penjumlahan Sebelas": two pieces that make 11 go into the two slots; the 4 is
// the one standing in the "level 45" of the corner. A slot takes one piece and sends the one
// before it home.

#include "DragLevelFixture.h"
#include "game/scenes/GameScreenContent.h"

#include <cctype>

namespace levels_test {
namespace {

// Drags numbered pieces to board positions and checks where they come to rest and whether the win
// sound plays. The fixture enters the level before each test, so a test begins with the pieces at
// home and the slots empty; tests that try several cases enter again for each. Positions are
// compared with the two snap points and the table of homes, all in the same board coordinates as
// the drops.
constexpr int kLevel = 45;
// A taken piece rests here, which is not quite the slot's centre: the first slot spans x 850 to
// 1100, with its middle at 975, and the second 1300 to 1700, with its middle at 1500. Both span y
// -1800 to -1500.
constexpr harness::Vec2 kFirstSnap{980, -1650};
constexpr harness::Vec2 kSecondSnap{1450, -1650};
// Indexed like the pieces, from 0, so the order must match theirs; the last entry is the 4's place
// in the corner.
constexpr harness::Vec2 kHomes[] = {{1002, -2512}, {1278, -2751}, {725, -3266}, {1673, -3340},
                                    {2105, -2623}, {1103, -3974}, {807, -160}};

// The number in the name is the index plus one, not the digit shown: index 3 is "Angka4" and
// counts as 7, index 5 as 0 and index 6 as 4.
std::string Piece(int index) {
    return "Angka" + std::to_string(index + 1);
}

class PenjumlahanSebelas : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    void Put(int index, harness::Vec2 at) { DropAt(kLevel, Piece(index), at); }
    harness::Vec2 At(int index) { return PlaceOf(kLevel, Piece(index)); }
};

// The game screen's words for a level, "level 46" without its number, in the run's language.
std::string LabelWordsOf(std::string label) {
    // Cuts from the end, so "level 46" becomes "level 4", "level " and then "level". The empty
    // check comes first because back() needs a character, and the cast keeps isdigit defined for
    // bytes that are negative as char.
    while (!label.empty() &&
           (std::isdigit(static_cast<unsigned char>(label.back())) || label.back() == ' '))
        label.pop_back();
    return label;
}

// The corner reads "level 45" in the game screen's own words, the 4 in its place, in either
// language.
TEST_F(PenjumlahanSebelas, TheFourStandsInTheCornerLabelWhereAFingerReachesIt) {
    for (const Language language : {Language::Indonesian, Language::English}) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        Persistence::UseLanguageForRun(language);
        // The words are taken from the next level because this level's own label is blank. Level
        // 45 is then entered afresh, as the entry in SetUp came before the language was set.
        StartAt(kLevel + 1);
        const std::string words = LabelWordsOf(h.TextOf(kView + "TopBar/Level"));
        ASSERT_FALSE(words.empty());
        StartAt(kLevel);
        EXPECT_EQ(h.TextOf(kView + "TopBar/Level"), "") << "the game's own label is blank here";
        EXPECT_EQ(h.TextOf(In(kLevel, "LevelPalsu")), words);
        EXPECT_EQ(h.TextOf(OnBoard(kLevel, Piece(6))), "4");
        EXPECT_EQ(h.TextOf(In(kLevel, "Lima")), "5");
        engine::GameObject& four = h.Get(OnBoard(kLevel, Piece(6)));
        const harness::Vec2 on = h.ScreenCenterOf(four);
        const harness::Vec2 label = h.CanvasToScreen(GameScreenLayout::kLevelLabelPosition);
        EXPECT_NEAR(on.y, label.y, 1);
        EXPECT_LT(on.x, label.x) << "the 4 stands in the left half of the label";
        EXPECT_LT(on.x, h.ScreenCenterOf(h.Get(In(kLevel, "Lima"))).x) << "45, not 54";
        EXPECT_TRUE(h.Reaches(four));
    }
}

TEST_F(PenjumlahanSebelas, SevenAndFourInEitherOrderWin) {
    for (const bool sevenFirst : {true, false}) {
        SCOPED_TRACE(sevenFirst ? "7 + 4" : "4 + 7");
        // The second order needs empty slots and a sound count of 0 again, which this new entry
        // provides.
        StartAt(kLevel);
        Put(sevenFirst ? 3 : 6, kFirstSnap);
        EXPECT_EQ(h.CountSound("true"), 0);
        Put(sevenFirst ? 6 : 3, kSecondSnap);
        EXPECT_EQ(h.CountSound("true"), 1);
        EXPECT_TRUE(Near(At(3), sevenFirst ? kFirstSnap : kSecondSnap));
        EXPECT_TRUE(Near(At(6), sevenFirst ? kSecondSnap : kFirstSnap));
        EXPECT_TRUE(SuccessPanelShows());
    }
}

TEST_F(PenjumlahanSebelas, APieceDroppedIntoATakenSlotSendsTheOtherHome) {
    Put(3, kFirstSnap);
    // Inside the first slot but off its snap point, so resting at the snap point proves that the
    // piece was moved there.
    Put(5, {900, -1700});
    EXPECT_TRUE(Near(At(5), kFirstSnap));
    EXPECT_TRUE(Near(At(3), kHomes[3]));
    // Both slots are full now, but 0 + 4 is not 11.
    Put(6, kSecondSnap);
    EXPECT_EQ(h.CountSound("true"), 0) << "the first slot holds the 0 now";
    // The 7 pushes the 0 out and joins the 4 still in the second slot, so the win comes without
    // touching that slot again.
    Put(3, kFirstSnap);
    EXPECT_TRUE(Near(At(5), kHomes[5]));
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(PenjumlahanSebelas, APieceDroppedAnywhereElseGoesHome) {
    Put(0, {1200, -1650}); // between the slots
    Put(6, {300, -2000});
    EXPECT_TRUE(Near(At(0), kHomes[0]));
    EXPECT_TRUE(Near(At(6), kHomes[6]));
    Put(3, kSecondSnap);
    // The x lies within the second slot's range, but y -3000 is below its bottom edge at -1800.
    // The piece goes to its home, not back to the slot it came from.
    Put(3, {1500, -3000}); // taken out again
    EXPECT_TRUE(Near(At(3), kHomes[3]));
    EXPECT_TRUE(h.Sounds().empty());
}

TEST_F(PenjumlahanSebelas, EnteringAgainForgetsTheSlots) {
    Put(3, kFirstSnap);
    ReenterLevel();
    EXPECT_TRUE(Near(At(3), kHomes[3]));
    // The 7 being back at home would not show that the slot forgot it. If the first slot still
    // counted it, this 4 would complete 11 and win.
    Put(6, kSecondSnap);
    EXPECT_EQ(h.CountSound("true"), 0);
}

struct SlotDrop {
    const char* where;
    harness::Vec2 at;
    bool taken;
};

void PrintTo(const SlotDrop& row, std::ostream* os) {
    *os << row.where;
}

class PenjumlahanSebelasSlots : public PenjumlahanSebelas,
                                public ::testing::WithParamInterface<SlotDrop> {};

TEST_P(PenjumlahanSebelasSlots, OnlyAPieceStrictlyInsideASlotIsTaken) {
    Put(1, GetParam().at);
    // 1200 lies midway between the first slot's right edge at 1100 and the second's left edge at
    // 1300, so it tells which slot a row aims at. The answer matters only for rows that are taken.
    const bool first = GetParam().at.x < 1200;
    EXPECT_TRUE(Near(At(1), GetParam().taken ? (first ? kFirstSnap : kSecondSnap) : kHomes[1]));
}

// Edge rows are refused and those one unit further in are taken, so the bounds themselves lie
// outside the slot: x 850 sends the piece home, 851 snaps it.
INSTANTIATE_TEST_SUITE_P(Edges, PenjumlahanSebelasSlots,
                         ::testing::Values(SlotDrop{"FirstOnLeft", {850, -1650}, false},
                                           SlotDrop{"FirstInsideLeft", {851, -1650}, true},
                                           SlotDrop{"FirstOnRight", {1100, -1650}, false},
                                           SlotDrop{"FirstInsideRight", {1099, -1650}, true},
                                           SlotDrop{"FirstOnBottom", {975, -1800}, false},
                                           SlotDrop{"FirstInsideBottom", {975, -1799}, true},
                                           SlotDrop{"FirstOnTop", {975, -1500}, false},
                                           SlotDrop{"FirstInsideTop", {975, -1501}, true},
                                           SlotDrop{"SecondOnLeft", {1300, -1650}, false},
                                           SlotDrop{"SecondInsideLeft", {1301, -1650}, true},
                                           SlotDrop{"SecondOnRight", {1700, -1650}, false},
                                           SlotDrop{"SecondInsideRight", {1699, -1650}, true},
                                           SlotDrop{"SecondOnBottom", {1500, -1800}, false},
                                           SlotDrop{"SecondOnTop", {1500, -1500}, false}),
                         [](const auto& row) { return std::string(row.param.where); });

} // namespace
} // namespace levels_test
