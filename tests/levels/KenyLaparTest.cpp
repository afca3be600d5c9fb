// Level 10, "Keny Lapar": every banana dragged into Keny makes him bigger, some make him fart,
// and the tenth wins. Level 12 asks how often he farted: six times.

#include "DragLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 10;
// The usual drop point, well inside the mouth area, whose edges are tested further down: x 100 to
// 1200, y -350 to 1000.
constexpr harness::Vec2 kKeny{650, 400};
constexpr harness::Vec2 kPlate{-830, -8};

class KenyLapar : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    // The same object is dragged every time, because the banana is back on the plate after each
    // drop.
    void Feed(harness::Vec2 at = kKeny) { DropAt(kLevel, "Pisang", at); }
    float KenyScale() { return h.Get(OnBoard(kLevel, "Keny")).transform().localScale.x; }
};

TEST_F(KenyLapar, TenBananasGrowHimAndHeFartsAtTheListedCounts) {
    // Indexed by banana - 1, so he farts at bananas 2, 3, 5, 8, 9 and 10, six in all, the number
    // that level 12 asks for.
    const bool farts[] = {false, true, true, false, true, false, false, true, true, true};
    int fartsSoFar = 0;
    for (int banana = 1; banana <= 10; ++banana) {
        SCOPED_TRACE("banana " + std::to_string(banana));
        Feed();
        // Eating sounds at the drop itself, whereas the fart waits for the end of the shake; the
        // count is therefore checked before and after the 0.35 s.
        EXPECT_EQ(h.CountSound("eating"), banana);
        EXPECT_TRUE(Near(PlaceOf(kLevel, "Pisang"), kPlate)) << "the next banana is on the plate";
        EXPECT_EQ(h.CountSound("fart"), fartsSoFar) << "the fart comes when the shake ends";
        h.Seconds(0.35);
        if (farts[banana - 1]) ++fartsSoFar;
        EXPECT_EQ(h.CountSound("fart"), fartsSoFar);
        // He starts at 2.5 and gains 0.1 a banana: 2.6 after the first, 3.5 after the tenth.
        EXPECT_NEAR(KenyScale(), 2.5f + 0.1f * static_cast<float>(banana), 1e-5f);
        EXPECT_EQ(h.CountSound("true"), banana == 10 ? 1 : 0);
    }
    EXPECT_EQ(fartsSoFar, 6);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(KenyLapar, BananasFedInAHurryStillMakeSixFarts) {
    for (int banana = 1; banana <= 10; ++banana)
        Feed(); // each drag is quicker than his shake
    // No time is given between drops, so new shakes begin before old ones end; neither a fart nor
    // a step of growth may be lost to that. This second lets the last shake finish.
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("eating"), 10);
    EXPECT_EQ(h.CountSound("fart"), 6);
    EXPECT_NEAR(KenyScale(), 3.5f, 1e-5f);
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(KenyLapar, ABananaDroppedBesideHimGoesBackAndFeedsNobody) {
    // The height is within the mouth area, but x -200 is left of its edge at 100.
    Feed({-200, 700});
    h.Seconds(0.5);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Pisang"), kPlate));
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_FLOAT_EQ(KenyScale(), 2.5f);
}

TEST_F(KenyLapar, EnteringAgainStartsHimHungryAndSmall) {
    Feed();
    Feed();
    h.Seconds(0.1); // mid-shake
    ReenterLevel();
    h.Seconds(0.5);
    EXPECT_FLOAT_EQ(KenyScale(), 2.5f);
    // One short of ten on purpose: with the two bananas fed before, the total would be eleven and
    // the win would sound.
    for (int banana = 1; banana <= 9; ++banana)
        Feed();
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("true"), 0) << "the bananas before count no more";
}

// The banana let go on or just inside an edge of his mouth area.
struct MouthDrop {
    const char* where;
    harness::Vec2 at;
    bool eaten;
};

// Lets GoogleTest name the edge in a failure instead of dumping the row's bytes.
void PrintTo(const MouthDrop& row, std::ostream* os) {
    *os << row.where;
}

class KenyLaparMouth : public KenyLapar, public ::testing::WithParamInterface<MouthDrop> {};

// The banana returns to the plate whether eaten or not, so its place proves nothing about the
// edge; the eating sound is what tells the cases apart.
TEST_P(KenyLaparMouth, OnlyABananaStrictlyInsideIsEaten) {
    Feed(GetParam().at);
    EXPECT_EQ(h.CountSound("eating"), GetParam().eaten ? 1 : 0);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Pisang"), kPlate));
}

// Every edge is tried twice, on it and one unit inside, as with x 100 and 101, while the other
// coordinate stays well within the area.
INSTANTIATE_TEST_SUITE_P(Edges, KenyLaparMouth,
                         ::testing::Values(MouthDrop{"OnLeft", {100, 300}, false},
                                           MouthDrop{"InsideLeft", {101, 300}, true},
                                           MouthDrop{"OnRight", {1200, 300}, false},
                                           MouthDrop{"InsideRight", {1199, 300}, true},
                                           MouthDrop{"OnBottom", {650, -350}, false},
                                           MouthDrop{"InsideBottom", {650, -349}, true},
                                           MouthDrop{"OnTop", {650, 1000}, false},
                                           MouthDrop{"InsideTop", {650, 999}, true}),
                         [](const auto& row) { return std::string(row.param.where); });

} // namespace
} // namespace levels_test
