// Level 34, "Kesian Dia Tuh": the heart goes to the lonely one in a box far down in the left
// corner; while it is carried the couple in the middle say they are taken.

#include "DragLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 34;
constexpr harness::Vec2 kHome{-675, -275};
// The centre of the winning box, which spans x -1800 to -1400 and y -3100 to -2700; a heart let go
// inside it comes to rest here.
constexpr harness::Vec2 kInCorner{-1600, -2900};

class KesianDiaTuh : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    // Where the couple's answer stands; while hidden it is parked at (2000, 2000).
    harness::Vec2 AnswerAt() { return PlaceOf(kLevel, "Jawaban"); }
    bool AnswerShown() { return h.IsActive(OnBoard(kLevel, "Jawaban")); }
};

TEST_F(KesianDiaTuh, TheCoupleAnswerWhileTheHeartIsCarried) {
    EXPECT_FALSE(AnswerShown());
    EXPECT_TRUE(Near(AnswerAt(), {2000, 2000}));
    // The pointer is driven step by step because the answer has to be checked while the heart is
    // still held; DropAt would already have let it go.
    const harness::Vec2 from = h.ScreenCenterOf(h.Get(OnBoard(kLevel, "Hati")));
    h.PointerDown(from);
    h.PointerMove(from + harness::Vec2{30, 0});
    h.PointerMove(BoardPoint(kLevel, {0, 0}));
    EXPECT_TRUE(AnswerShown());
    // The answer stands at the very point the heart was carried to.
    EXPECT_TRUE(Near(AnswerAt(), {0, 0}));
    h.PointerUp();
    EXPECT_FALSE(AnswerShown());
    EXPECT_TRUE(Near(AnswerAt(), {2000, 2000}));
    // The middle of the board is outside the winning box, so the heart goes home, and a miss costs
    // no life.
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Hati"), kHome));
    EXPECT_EQ(manager().health, 3);
}

TEST_F(KesianDiaTuh, TheHeartInTheFarCornerWins) {
    // Let go 100 units off the centre both ways, so that finding the heart at (-1600, -2900)
    // proves it was moved there.
    DropAt(kLevel, "Hati", {-1700, -3000});
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Hati"), kInCorner));
    // Unlike a release elsewhere, the winning drop leaves the answer on screen.
    EXPECT_TRUE(AnswerShown());
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
}

TEST_F(KesianDiaTuh, EnteringAgainPutsTheHeartBack) {
    // Wins first, so entering again has both a moved heart and a visible answer to undo.
    DropAt(kLevel, "Hati", kInCorner);
    ReenterLevel();
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Hati"), kHome));
    EXPECT_FALSE(AnswerShown());
}

struct CornerDrop {
    const char* where;
    harness::Vec2 at;
    bool wins;
};

// Gives GoogleTest readable text for the row in failure messages.
void PrintTo(const CornerDrop& row, std::ostream* os) {
    *os << row.where;
}

class KesianDiaTuhCorner : public KesianDiaTuh, public ::testing::WithParamInterface<CornerDrop> {};

TEST_P(KesianDiaTuhCorner, OnlyAHeartStrictlyInsideTheBoxStays) {
    DropAt(kLevel, "Hati", GetParam().at);
    // Each row checks both effects of a drop: inside, the heart settles at the centre and the win
    // sounds once; on the edge it returns home in silence.
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Hati"), GetParam().wins ? kInCorner : kHome));
    EXPECT_EQ(h.CountSound("true"), GetParam().wins ? 1 : 0);
}

// The bounds themselves lose and one unit inside wins: x -1800 sends the heart home, -1799 keeps
// it. The other coordinate is held at the centre, so each row tests a single edge.
INSTANTIATE_TEST_SUITE_P(Edges, KesianDiaTuhCorner,
                         ::testing::Values(CornerDrop{"OnLeft", {-1800, -2900}, false},
                                           CornerDrop{"InsideLeft", {-1799, -2900}, true},
                                           CornerDrop{"OnRight", {-1400, -2900}, false},
                                           CornerDrop{"InsideRight", {-1401, -2900}, true},
                                           CornerDrop{"OnBottom", {-1600, -3100}, false},
                                           CornerDrop{"InsideBottom", {-1600, -3099}, true},
                                           CornerDrop{"OnTop", {-1600, -2700}, false},
                                           CornerDrop{"InsideTop", {-1600, -2701}, true}),
                         [](const auto& row) { return std::string(row.param.where); });

} // namespace
} // namespace levels_test
