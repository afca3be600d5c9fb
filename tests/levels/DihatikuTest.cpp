// Level 54, "Dihatiku": the word "kamu" ("you") is dragged into the heart. A miss leaves it where
// it fell, so the next drag starts from there.

#include "DragLevelFixture.h"

namespace levels_test {
namespace {

// Drags one word over the level's board and tells the outcome from where it ends up. Inside the
// heart's box it snaps to a fixed point and wins, in the open it stays where it was let go, and
// under the game's bars it goes back to its start. SetUp enters the level for each case; cases
// that change the language or need a new attempt call StartAt again.
constexpr int kLevel = 54;
constexpr harness::Vec2 kHome{-2190, -1467};
// Where a winning word comes to rest, in board units, whatever point inside the heart it was
// dropped on.
constexpr harness::Vec2 kInHeart{-660, -250};

class Dihatiku : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
};

TEST_F(Dihatiku, AWordDroppedShortStaysAndIsPickedUpThereAgain) {
    // A miss on both axes: left of the heart's edge at -1230 and below its bottom at -420.
    DropAt(kLevel, "Kamu", {-1500, -800});
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), {-1500, -800}));
    EXPECT_TRUE(h.Sounds().empty());
    // Inside the heart but away from the resting point, so the place checked next can come from
    // the snap alone.
    DropAt(kLevel, "Kamu", {-900, -200});
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), kInHeart));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
}

TEST_F(Dihatiku, AWordDroppedUnderTheGamesBarsComesBack) {
    // These two points are in canvas units, not the board's, because the bars belong to the game
    // screen. The second drag starts from home again.
    h.DragTo(OnBoard(kLevel, "Kamu"), h.CanvasToScreen({-100, 860}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), kHome));
    h.DragTo(OnBoard(kLevel, "Kamu"), h.CanvasToScreen({0, -760}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), kHome));
}

TEST_F(Dihatiku, EnteringAgainPutsTheWordBack) {
    DropAt(kLevel, "Kamu", {-1500, -800});
    ReenterLevel();
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), kHome));
}

// What looks like the heart is what counts: "kamu" dropped on its lobes, its sides or its
// point goes in. The emoji's heart fills 89 % of its picture's width and 82 % of its height.
TEST_F(Dihatiku, AWordDroppedAnywhereOnTheDrawnHeartGoesIn) {
    const engine::Transform& heart = h.Get(OnBoard(kLevel, "Hatiku")).transform();
    const harness::Vec2 centre = heart.AnchoredPosition();
    // Half the drawn heart's size in board units. A picture 1000 by 1000 at scale 1 would give 445
    // by 410.
    const harness::Vec2 half{heart.sizeDelta.x * heart.localScale.x * 0.89f / 2,
                             heart.sizeDelta.y * heart.localScale.y * 0.82f / 2};
    // Shares of that half size, measured from the centre: with 445 by 410, the left lobe lies at
    // (-222.5, 328).
    const std::pair<const char*, harness::Vec2> spots[] = {
        {"left lobe", {-0.5f, 0.8f}}, {"right lobe", {0.5f, 0.8f}}, {"left side", {-0.9f, 0.3f}},
        {"right side", {0.9f, 0.3f}}, {"middle", {0, 0}},           {"point", {0, -0.85f}},
    };
    for (const auto& [where, share] : spots) {
        SCOPED_TRACE(where);
        // A win leaves the word in the heart, so each spot needs a new entry, and the count of one
        // needs it to begin with no earlier win counted.
        StartAt(kLevel);
        DropAt(kLevel, "Kamu", centre + harness::Vec2{half.x * share.x, half.y * share.y});
        EXPECT_EQ(h.CountSound("true"), 1);
        EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), kInHeart));
    }
}

// In English the question asks where "you" live, and "you" goes into "my heart".
TEST_F(Dihatiku, InEnglishYouGoIntoMyHeart) {
    // SetUp has already entered the level in the other language, so it is entered once more to get
    // the English texts.
    Persistence::UseLanguageForRun(Language::English);
    StartAt(kLevel);
    EXPECT_EQ(h.TextOf(OnBoard(kLevel, "Kamu/Text")), "you");
    EXPECT_EQ(h.TextOf(OnBoard(kLevel, "NamaHatiku")), "my heart");
    EXPECT_NE(h.TextOf(In(kLevel, "Play/Question")).find("you"), std::string::npos);
    DropAt(kLevel, "Kamu", {-1500, -800});
    EXPECT_EQ(h.CountSound("true"), 0) << "short of the heart";
    DropAt(kLevel, "Kamu", kInHeart);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
}

// The wins flag also picks the expected place: the resting point for a win, the drop point itself
// for a miss.
struct HeartDrop {
    const char* where;
    harness::Vec2 at;
    bool wins;
};

void PrintTo(const HeartDrop& row, std::ostream* os) {
    *os << row.where;
}

class DihatikuHeart : public Dihatiku, public ::testing::WithParamInterface<HeartDrop> {};

TEST_P(DihatikuHeart, OnlyAWordStrictlyInsideTheHeartWins) {
    DropAt(kLevel, "Kamu", GetParam().at);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Kamu"), GetParam().wins ? kInHeart : GetParam().at));
    EXPECT_EQ(h.CountSound("true"), GetParam().wins ? 1 : 0);
}

// One unit separates a miss from a win at each edge: x = -1230 misses and -1229 wins. The other
// coordinate stays well inside, so a row tests one edge at a time.
INSTANTIATE_TEST_SUITE_P(Edges, DihatikuHeart,
                         ::testing::Values(HeartDrop{"OnLeft", {-1230, -250}, false},
                                           HeartDrop{"InsideLeft", {-1229, -250}, true},
                                           HeartDrop{"OnRight", {-140, -250}, false},
                                           HeartDrop{"InsideRight", {-141, -250}, true},
                                           HeartDrop{"OnBottom", {-660, -420}, false},
                                           HeartDrop{"InsideBottom", {-660, -419}, true},
                                           HeartDrop{"OnTop", {-660, -70}, false},
                                           HeartDrop{"InsideTop", {-660, -71}, true}),
                         [](const auto& row) { return std::string(row.param.where); });

} // namespace
} // namespace levels_test
