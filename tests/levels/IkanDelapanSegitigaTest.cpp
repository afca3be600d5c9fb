// Level 7, "Ikan Delapan Segitiga": each pair of twin numbers is dragged into its own box
// along the top; a complete pair slides together and its second number turns round. The
// level wins once, a second after the drop that completes the last pair.

#include "DragLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 7;

// The twins share one box; left and right are the x of its side edges, and all boxes have the same
// bottom and top, kBottom and kTop.
struct PairItems {
    const char* first;
    const char* second;
    float left, right;
};
// EdgeDrop::pair and the loop in EdgeDrops index this table, so its length must match that loop's
// bound of 3.
constexpr PairItems kPairs[] = {
    {"Dua1", "Dua2", -1300, -520}, {"Tiga1", "Tiga2", -380, 415}, {"Tujuh1", "Tujuh2", 550, 1350}};
constexpr float kBottom = 570, kTop = 1300;

// A drop point well inside the box, not its exact centre: x is halfway, for the first pair (-1300
// + -520) / 2 = -910, while y is 900 although halfway between 570 and 1300 is 935.
harness::Vec2 Middle(const PairItems& p) {
    return {(p.left + p.right) / 2, 900};
}

class IkanDelapanSegitiga : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    // Both numbers land on the same point, so the second drop completes the pair and the slide
    // starts from there.
    void DropPair(const PairItems& p) {
        DropAt(kLevel, p.first, Middle(p));
        DropAt(kLevel, p.second, Middle(p));
    }
    // The x scale of the pair's second number: 1 while it stands as placed, -1 once it has turned
    // round.
    float MirrorOf(const PairItems& p) {
        return h.Get(OnBoard(kLevel, p.second)).transform().localScale.x;
    }
};

TEST_F(IkanDelapanSegitiga, ACompletedPairSlidesTogetherAndItsSecondNumberTurnsRound) {
    DropPair(kPairs[0]);
    h.Seconds(1.1);
    // The twins come to rest 38 units apart and at y 955, away from the drop point (-910, 900), so
    // these places can only be reached by the slide.
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Dua1"), {-892, 955}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Dua2"), {-930, 955}));
    EXPECT_FLOAT_EQ(MirrorOf(kPairs[0]), -1);
    EXPECT_FLOAT_EQ(h.Get(OnBoard(kLevel, "Dua1")).transform().localScale.x, 1);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    EXPECT_EQ(h.CountSound("true"), 0);
}

TEST_F(IkanDelapanSegitiga, TheLastPairWinsOnceOneSecondAfterItsDrop) {
    // The pairs are completed from last to first, which shows that the win does not depend on
    // their order.
    DropPair(kPairs[2]);
    DropPair(kPairs[1]);
    DropAt(kLevel, kPairs[0].first, Middle(kPairs[0]));
    // Longer than the win's one-second wait, so a wait started by an earlier pair would already
    // have run out before the last drop.
    h.Seconds(1.5);
    DropAt(kLevel, kPairs[0].second, Middle(kPairs[0]));
    EXPECT_TRUE(h.IsActive(kView + "WinDelay")) << "the cover is up from the completing drop";
    // The two waits bracket the win: silent 0.9 s after the completing drop, sounded by 1.1 s.
    h.Seconds(0.9);
    EXPECT_EQ(h.CountSound("true"), 0);
    h.Seconds(0.2);
    EXPECT_EQ(h.CountSound("true"), 1);
    for (const PairItems& p : kPairs)
        EXPECT_FLOAT_EQ(MirrorOf(p), -1) << p.second;
    EXPECT_TRUE(SuccessPanelShows());
    h.Seconds(2);
    EXPECT_EQ(h.CountSound("true"), 1) << "three pairs marked by one drop still win once";
    EXPECT_EQ(manager().health, 3);
}

TEST_F(IkanDelapanSegitiga, HalfAPairOrANumberInAnotherPairsBoxChangesNothing) {
    DropAt(kLevel, "Dua1", Middle(kPairs[0]));
    // The second box now gets Dua2 and Tiga1: two numbers in one box, but no twins, so neither
    // pair counts as complete.
    DropAt(kLevel, "Dua2", Middle(kPairs[1]));
    DropAt(kLevel, "Tiga1", Middle(kPairs[1]));
    h.Seconds(1.5);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Dua1"), Middle(kPairs[0])));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Dua2"), Middle(kPairs[1])));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Tiga1"), Middle(kPairs[1])));
    for (const PairItems& p : kPairs)
        EXPECT_FLOAT_EQ(MirrorOf(p), 1) << p.second;
    EXPECT_TRUE(h.Sounds().empty());
}

TEST_F(IkanDelapanSegitiga, ANumberDroppedOutOfReachGoesBackToItsStart) {
    // under the top bar, and below the bottom buttons
    h.DragTo(OnBoard(kLevel, "Dua1"), h.CanvasToScreen({0, 850}));
    // These points are in canvas units, unlike those of DropAt, where (0, 850) would lie inside
    // the second box (-380 to 415 across, 570 to 1300 up).
    h.DragTo(OnBoard(kLevel, "Tiga2"), h.CanvasToScreen({0, -800}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Dua1"), {-750, -456}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Tiga2"), {116, -360}));
}

TEST_F(IkanDelapanSegitiga, EnteringAgainMidSlideStartsFromTheScatteredNumbers) {
    DropPair(kPairs[1]);
    // Short enough to leave the slide under way; the 1.5 s after entering again would let a slide
    // that kept running carry the numbers off their start places.
    h.Seconds(0.3);
    ReenterLevel();
    h.Seconds(1.5);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Tiga1"), {-102, 75}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Tiga2"), {116, -360}));
    EXPECT_FLOAT_EQ(MirrorOf(kPairs[1]), 1);
    // and the old marks are gone: two pairs do not win
    DropPair(kPairs[0]);
    DropPair(kPairs[2]);
    // Waits past the win's one-second delay. Had the earlier Tiga pair still counted, these two
    // drops would have made three pairs and the sound would be heard.
    h.Seconds(1.5);
    EXPECT_EQ(h.CountSound("true"), 0);
}

// One number of a pair dropped on or just inside an edge of its box, the other in the middle.
struct EdgeDrop {
    // Index into kPairs; the number dropped on the edge is that pair's first.
    int pair;
    const char* where;
    harness::Vec2 at;
    bool inside;
};

// GoogleTest finds this overload by argument lookup and prints the row with it; otherwise a
// failure would show the struct's raw bytes.
void PrintTo(const EdgeDrop& row, std::ostream* os) {
    *os << kPairs[row.pair].first << " at (" << row.at.x << ", " << row.at.y << ")";
}

class IkanDelapanSegitigaEdges : public IkanDelapanSegitiga,
                                 public ::testing::WithParamInterface<EdgeDrop> {};

TEST_P(IkanDelapanSegitigaEdges, OnlyADropStrictlyInsideTheBoxCompletesThePair) {
    const PairItems& p = kPairs[GetParam().pair];
    // The second number goes in first, so the drop at the edge is the one that decides whether the
    // pair is complete.
    DropAt(kLevel, p.second, Middle(p));
    DropAt(kLevel, p.first, GetParam().at);
    h.Seconds(1.1);
    EXPECT_FLOAT_EQ(MirrorOf(p), GetParam().inside ? -1 : 1);
    // Missing the box is not the same as being out of reach: the number is not sent back to its
    // start.
    if (!GetParam().inside) {
        EXPECT_TRUE(Near(PlaceOf(kLevel, p.first), GetParam().at)) << "it stays where it lies";
    }
}

// Builds eight rows for each pair, 24 in all: on each edge and one unit inside it. For the first
// pair the left edge gives x -1300, which must not count, and -1299, which must. The other
// coordinate stays well inside, so only one edge is tested at a time.
std::vector<EdgeDrop> EdgeDrops() {
    std::vector<EdgeDrop> rows;
    for (int pair = 0; pair < 3; ++pair) {
        const PairItems& p = kPairs[pair];
        const float mid = Middle(p).x;
        rows.push_back({pair, "OnLeft", {p.left, 900}, false});
        rows.push_back({pair, "InsideLeft", {p.left + 1, 900}, true});
        rows.push_back({pair, "OnRight", {p.right, 900}, false});
        rows.push_back({pair, "InsideRight", {p.right - 1, 900}, true});
        rows.push_back({pair, "OnBottom", {mid, kBottom}, false});
        rows.push_back({pair, "InsideBottom", {mid, kBottom + 1}, true});
        rows.push_back({pair, "OnTop", {mid, kTop}, false});
        rows.push_back({pair, "InsideTop", {mid, kTop - 1}, true});
    }
    return rows;
}

// The name joins number and place, as in Dua1OnLeft, which keeps it unique and free of characters
// that GoogleTest refuses.
INSTANTIATE_TEST_SUITE_P(Boxes, IkanDelapanSegitigaEdges, ::testing::ValuesIn(EdgeDrops()),
                         [](const auto& row) {
                             return std::string(kPairs[row.param.pair].first) + row.param.where;
                         });

} // namespace
} // namespace levels_test
