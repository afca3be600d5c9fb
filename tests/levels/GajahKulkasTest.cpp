// Level 43, "Gajah Kulkas": open the fridge, pinch the elephant small, drag it in and close
// the fridge. Only the closing decides, and only a small elephant inside the fridge wins.

#include "DragLevelFixture.h"

#include <cmath>
#include <vector>

namespace levels_test {
namespace {

constexpr int kLevel = 43;
constexpr harness::Vec2 kHome{535, -835};
constexpr harness::Vec2 kInFridge{-650, 600};
/// Points of the fridge near its foot and its top, to tap it open or shut where the elephant
/// is not.
constexpr harness::Vec2 kFridgeFoot{-650, 100};
constexpr harness::Vec2 kFridgeTop{-650, 1150};
/// The open fridge's door, swung out to the left: a big elephant in the fridge covers the rest.
constexpr harness::Vec2 kOpenDoor{-1120, 600};
/// The elephant's picture at scale 1, in board units.
constexpr float kElephantSize = 460;

class GajahKulkas : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    bool FridgeOpen() { return h.IsActive(OnBoard(kLevel, "KulkasBuka")); }
    /// Taps the fridge where the elephant does not lie over it, as a player would.
    void TapFridge() {
        std::vector<harness::Vec2> spots{kFridgeTop, kFridgeFoot};
        if (FridgeOpen()) spots.insert(spots.begin(), kOpenDoor);
        const harness::Vec2 at = PlaceOf(kLevel, "Gajah");
        const float reach = kElephantSize * ElephantScale() / 2;
        for (const harness::Vec2& spot : spots)
            if (std::fabs(spot.x - at.x) > reach || std::fabs(spot.y - at.y) > reach)
                return h.TapScreen(BoardPoint(kLevel, spot));
        FAIL() << "the elephant covers every spot of the fridge";
    }
    void OpenFridge() {
        ASSERT_FALSE(FridgeOpen());
        TapFridge();
        ASSERT_TRUE(FridgeOpen());
    }
    void CloseFridge() {
        ASSERT_TRUE(FridgeOpen());
        TapFridge();
        ASSERT_FALSE(FridgeOpen());
    }
    /// Two fingers closing by `pixels` over the elephant, 0.01 of scale per pixel.
    void Shrink(float pixels) { h.Pinch(h.ScreenCenterOf(Elephant()), 400, 400 - pixels); }
    engine::GameObject& Elephant() { return h.Get(OnBoard(kLevel, "Gajah")); }
    float ElephantScale() { return Elephant().transform().localScale.x; }
};

TEST_F(GajahKulkas, OpenShrinkPutInAndCloseWins) {
    EXPECT_FLOAT_EQ(ElephantScale(), 2.5f);
    OpenFridge();
    // 300 pixels ask for 3.0 less scale, which would take 2.5 below zero; the level stops at 1.5.
    Shrink(300);
    EXPECT_FLOAT_EQ(ElephantScale(), 1.5f) << "the pinch stops at the size that fits";
    DropAt(kLevel, "Gajah", kInFridge);
    EXPECT_EQ(h.CountSound("true"), 0) << "putting it in is not enough";
    CloseFridge();
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_FALSE(Elephant().activeSelf()) << "the elephant is shut away";
    // The winning close also sends the hidden elephant home.
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Gajah"), kHome));
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(GajahKulkas, ASmallElephantInsideTheClosedFridgeWinsOnlyWhenItIsShut) {
    // Shrinking and dropping both happen while the fridge is still shut, so neither depends on the
    // open door.
    Shrink(300);
    DropAt(kLevel, "Gajah", kInFridge);
    OpenFridge();
    EXPECT_EQ(h.CountSound("true"), 0) << "opening the fridge decides nothing";
    CloseFridge();
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(GajahKulkas, AnElephantLeftOutOfReachWalksBack) {
    h.DragTo(OnBoard(kLevel, "Gajah"), h.CanvasToScreen({300, -800}));
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Gajah"), kHome));
}

TEST_F(GajahKulkas, EnteringAgainBringsTheBigElephantBackBesideTheClosedFridge) {
    OpenFridge();
    Shrink(300);
    DropAt(kLevel, "Gajah", kInFridge);
    ReenterLevel();
    EXPECT_TRUE(Elephant().activeSelf());
    EXPECT_FLOAT_EQ(ElephantScale(), 2.5f);
    EXPECT_TRUE(Near(PlaceOf(kLevel, "Gajah"), kHome));
    EXPECT_FALSE(FridgeOpen());
    OpenFridge();
    Shrink(300);
    DropAt(kLevel, "Gajah", kInFridge);
    CloseFridge();
    // No sounds were cleared, yet 1 is right: the first round never closed the fridge, so it could
    // not win.
    EXPECT_EQ(h.CountSound("true"), 1);
}

// The closing of the fridge, by the elephant's size and where it is.
struct Closing {
    const char* what;
    float shrinkPixels;
    harness::Vec2 at;
    bool wins;
};

void PrintTo(const Closing& row, std::ostream* os) {
    *os << row.what;
}

class GajahKulkasClosing : public GajahKulkas, public ::testing::WithParamInterface<Closing> {};

TEST_P(GajahKulkasClosing, OnlyASmallEnoughElephantInsideIsShutIn) {
    OpenFridge();
    // Zero means no pinch at all, leaving the elephant at 2.5.
    if (GetParam().shrinkPixels > 0) Shrink(GetParam().shrinkPixels);
    DropAt(kLevel, "Gajah", GetParam().at);
    CloseFridge();
    EXPECT_EQ(h.CountSound("true"), GetParam().wins ? 1 : 0) << "scale " << ElephantScale();
    // A losing close leaves the elephant visible, so its active flag is the opposite of a win.
    EXPECT_EQ(Elephant().activeSelf(), !GetParam().wins);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, GajahKulkasClosing,
    ::testing::Values(Closing{"ShrunkAsFarAsItGoesInside", 120, kInFridge, true},
                      Closing{"Scale151Inside", 99, kInFridge, false},
                      Closing{"FullSizeInside", 0, {-650, 300}, false},
                      Closing{"SmallOnTheLeftEdge", 300, {-1000, 600}, false},
                      Closing{"SmallJustInsideTheLeftEdge", 300, {-999, 600}, true},
                      Closing{"SmallOnTheRightEdge", 300, {-300, 600}, false},
                      Closing{"SmallOnTheFloor", 300, {-650, 0}, false},
                      Closing{"SmallJustAboveTheFloor", 300, {-650, 1}, true},
                      Closing{"SmallOnTheTop", 300, {-650, 1200}, false},
                      Closing{"SmallBesideTheFridge", 300, {300, 600}, false}),
    [](const auto& row) { return std::string(row.param.what); });

} // namespace
} // namespace levels_test
