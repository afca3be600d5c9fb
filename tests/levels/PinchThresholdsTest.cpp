// The two levels a pinch decides, right at their thresholds. A pinch adds 0.01 of scale for
// every pixel the fingers spread, counted over the whole pinch however many frames it takes,
// so a spread that by that rule gives exactly 8.0 or 1.5 gives exactly that.

#include "DragLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kHitungLebah = 31;
constexpr int kGajahKulkas = 43;

struct Threshold {
    const char* what;
    int level;
    /// How far the fingers spread (closing when negative), in screen pixels, over ten frames.
    float pixels;
    float scale;
    /// The bees show (31); the elephant is shut in the fridge (43).
    bool passes;
};

void PrintTo(const Threshold& row, std::ostream* os) {
    *os << row.what;
}

class PinchThreshold : public DragLevelTest, public ::testing::WithParamInterface<Threshold> {
  protected:
    std::string Pinched() const {
        return GetParam().level == kHitungLebah ? In(kHitungLebah, "Play/Sarang")
                                                : OnBoard(kGajahKulkas, "Gajah");
    }
    float Scale() { return h.Get(Pinched()).transform().localScale.x; }

    void Pinch(float pixels) {
        const float from = pixels > 0 ? 100 : 400;
        h.Pinch(h.ScreenCenterOf(h.Get(Pinched())), from, from + pixels);
        h.Frames(1);
    }

    // Opens the fridge at its foot, puts the elephant in and shuts it at its top.
    bool ShutsTheElephantIn() {
        h.TapScreen(BoardPoint(kGajahKulkas, {-650, 100}));
        DropAt(kGajahKulkas, "Gajah", {-650, 600});
        h.TapScreen(BoardPoint(kGajahKulkas, {-650, 1150}));
        return h.CountSound("true") == 1 && !h.IsActive(Pinched());
    }
};

TEST_P(PinchThreshold, TheScaleIsWhatTheSpreadGivesAndTheThresholdHoldsExactly) {
    const Threshold& row = GetParam();
    StartAt(row.level);
    ASSERT_FLOAT_EQ(Scale(), 2.5f);
    Pinch(row.pixels);
    EXPECT_FLOAT_EQ(Scale(), row.scale);
    if (row.level == kHitungLebah)
        EXPECT_EQ(h.IsActive(In(kHitungLebah, "Play/Sarang/Lebah")), row.passes);
    else
        EXPECT_EQ(ShutsTheElephantIn(), row.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PinchThreshold,
    ::testing::Values(Threshold{"BeesAt799", kHitungLebah, 549, 7.99f, false},
                      Threshold{"BeesAtExactly8", kHitungLebah, 550, 8.0f, false},
                      Threshold{"BeesAt801", kHitungLebah, 551, 8.01f, true},
                      Threshold{"ElephantAt151", kGajahKulkas, -99, 1.51f, false},
                      Threshold{"ElephantAtExactly15", kGajahKulkas, -100, 1.5f, true},
                      Threshold{"ElephantHeldAt15", kGajahKulkas, -101, 1.5f, true}),
    [](const auto& row) { return std::string(row.param.what); });

} // namespace
} // namespace levels_test
