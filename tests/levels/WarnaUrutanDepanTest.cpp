// Level 35, "Warna Urutan Depan": red, blue, green, yellow tapped in order; the yellow button
// lies under the green one, which is dragged aside into its place on the left.

#include "DragLevelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "support/Languages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace levels_test {
namespace {

// Taps the colour buttons by object name and drops the green one at chosen points, then reads
// lives, sounds, the green button's place and the three pictures that tell whether the fourth
// colour is found. SetUp has already started the level, so a test can act at once. The order of
// steps matters throughout: yellow can be reached only after green is moved, and green counts as
// the third colour only if it is tapped before that.
constexpr int kLevel = 35;
// The middle of the place where green may stay: halfway between the x edges -960 and -380, and
// between the y edges -270 and 270 that the edge cases below try.
constexpr harness::Vec2 kAside{-670, 0};

class WarnaUrutanDepan : public DragLevelTest {
  protected:
    void SetUp() override {
        DragLevelTest::SetUp();
        StartAt(kLevel);
    }
    bool TapColour(const std::string& name) { return h.Tap(OnBoard(kLevel, name)); }
    /// The button a tap on the centre of a colour would reach.
    engine::GameObject* TopAt(const std::string& name) {
        // The ray may hit a child of a button, such as its label, so the loop climbs to the
        // nearest ancestor with a Button. The result is null when nothing is hit or no ancestor
        // has one.
        engine::GameObject* top =
            h.engine().events().RaycastTop(h.ScreenCenterOf(h.Get(OnBoard(kLevel, name))));
        while (top && !top->GetComponent<engine::Button>())
            top = top->parent();
        return top;
    }
    harness::Vec2 GreenAt() { return PlaceOf(kLevel, "Hijau"); }
    // True only when all three pictures agree. False therefore means that at least one of them is
    // not in its found state, not that all are back as they were.
    bool FourthColourFound() {
        return !h.IsActive(OnBoard(kLevel, "Bingung")) && !h.IsActive(OnBoard(kLevel, "Tanya")) &&
               h.IsActive(OnBoard(kLevel, "Ketemu"));
    }
};

TEST_F(WarnaUrutanDepan, RedBlueGreenThenTheHiddenYellowWins) {
    EXPECT_EQ(TopAt("Kuning"), &h.Get(OnBoard(kLevel, "Hijau")))
        << "the green button covers the yellow one";
    EXPECT_TRUE(TapColour("Merah"));
    EXPECT_TRUE(TapColour("Biru"));
    EXPECT_TRUE(TapColour("Hijau"));
    DropAt(kLevel, "Hijau", kAside);
    EXPECT_TRUE(FourthColourFound());
    EXPECT_TRUE(Near(GreenAt(), kAside));
    EXPECT_TRUE(TapColour("Kuning"));
    EXPECT_EQ(Bubbles(), 5) << "four taps and the green button put aside";
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(WarnaUrutanDepan, AColourOutOfTurnCostsALifeAndStartsAgain) {
    TapColour("Merah");
    TapColour("Hijau");
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    // Blue would be the correct second colour if the red tap still counted, so the life lost here
    // shows that the sequence begins again from red.
    TapColour("Biru"); // the count went back to nothing
    EXPECT_EQ(manager().health, 1);
}

TEST_F(WarnaUrutanDepan, TheGreenButtonPutAsideCountsForNothing) {
    DropAt(kLevel, "Hijau", kAside);
    EXPECT_TRUE(FourthColourFound());
    TapColour("Merah");
    TapColour("Biru");
    // Clearing here leaves the tap on green as the only sound to count. That tap costs nothing but
    // does not advance the sequence either, so yellow is still out of turn.
    h.ClearSounds();
    EXPECT_TRUE(TapColour("Hijau"));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(manager().health, 3);
    TapColour("Kuning"); // green was never counted
    EXPECT_EQ(manager().health, 2);
    EXPECT_TRUE(Near(GreenAt(), {0, 0})) << "a wrong tap puts everything back";
    EXPECT_FALSE(FourthColourFound());
}

TEST_F(WarnaUrutanDepan, EnteringAgainCoversTheYellowOnceMore) {
    TapColour("Merah");
    DropAt(kLevel, "Hijau", kAside);
    ReenterLevel();
    EXPECT_TRUE(Near(GreenAt(), {0, 0}));
    EXPECT_FALSE(FourthColourFound());
    TapColour("Biru");
    EXPECT_EQ(manager().health, 2) << "the red tap before counts no more";
}

// The player follows the question's own list of colours, in the language it is asked in: each
// named colour is the button that reads that name, and the last one is found under the green.
class WarnaUrutanDepanInLanguage : public WarnaUrutanDepan,
                                   public ::testing::WithParamInterface<Language> {
  protected:
    /// The colours after the question's colon, in its order.
    std::vector<std::string> NamedColours() {
        const std::string question = h.TextOf(In(kLevel, "Play/Question"));
        std::vector<std::string> names;
        // Each pass skips separators, then takes everything up to the next comma or the end. From
        // " red, blue" it takes "red", leaves ", blue", then takes "blue" and leaves nothing,
        // which ends the loop. Spaces inside or after a name stay part of it. Without a colon,
        // npos + 1 wraps to 0 and the whole question is split.
        std::string rest = question.substr(question.find(':') + 1);
        for (size_t at = 0; (at = rest.find_first_not_of(" \n,")) != std::string::npos;) {
            rest = rest.substr(at);
            const size_t end = std::min(rest.find(','), rest.size());
            names.push_back(rest.substr(0, end));
            rest = rest.substr(end);
        }
        return names;
    }
    /// The colour button whose label reads `name`; empty when none does.
    std::string ButtonReading(const std::string& name) {
        // The label changes with the language but the object name does not, so a name read from
        // the question must be turned into an object name before it can be tapped. The match is
        // exact.
        for (const char* button : {"Merah", "Biru", "Hijau", "Kuning"})
            if (h.TextOf(OnBoard(kLevel, std::string(button) + "/Text")) == name) return button;
        return "";
    }
};

TEST_P(WarnaUrutanDepanInLanguage, TheButtonsReadTheColoursTheQuestionNamesInItsOrder) {
    Persistence::UseLanguageForRun(GetParam());
    // SetUp started the level before the language was set, so it is started again here.
    StartAt(kLevel);
    const std::vector<std::string> names = NamedColours();
    ASSERT_EQ(names.size(), 4u);
    // Green is moved only just before the last colour. Moved earlier, its own tap would not count,
    // and the sequence would fail at yellow.
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string button = ButtonReading(names[i]);
        ASSERT_FALSE(button.empty()) << "no button reads it";
        // the last one named is the one under the green
        if (i + 1 == names.size()) DropAt(kLevel, "Hijau", kAside);
        EXPECT_TRUE(TapColour(button));
    }
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, WarnaUrutanDepanInLanguage, harness::BothLanguages(),
                         [](const auto& row) { return harness::LanguageName(row.param); });

struct AsideDrop {
    const char* where;
    harness::Vec2 at;
    bool stays;
};

void PrintTo(const AsideDrop& row, std::ostream* os) {
    *os << row.where;
}

class WarnaUrutanDepanAside : public WarnaUrutanDepan,
                              public ::testing::WithParamInterface<AsideDrop> {};

TEST_P(WarnaUrutanDepanAside, OnlyAGreenButtonStrictlyInsideItsPlaceStaysAside) {
    DropAt(kLevel, "Hijau", GetParam().at);
    EXPECT_TRUE(Near(GreenAt(), GetParam().stays ? GetParam().at : harness::Vec2{0, 0}));
    EXPECT_EQ(FourthColourFound(), GetParam().stays);
    EXPECT_EQ(Bubbles(), GetParam().stays ? 1 : 0);
}

// Each edge is tried in a pair one unit apart, with the other coordinate in the middle so that a
// single limit decides: x = -960 sends green back, -959 lets it stay. FarAway is outside on both
// axes.
INSTANTIATE_TEST_SUITE_P(Edges, WarnaUrutanDepanAside,
                         ::testing::Values(AsideDrop{"OnLeft", {-960, 0}, false},
                                           AsideDrop{"InsideLeft", {-959, 0}, true},
                                           AsideDrop{"OnRight", {-380, 0}, false},
                                           AsideDrop{"InsideRight", {-381, 0}, true},
                                           AsideDrop{"OnBottom", {-670, -270}, false},
                                           AsideDrop{"InsideBottom", {-670, -269}, true},
                                           AsideDrop{"OnTop", {-670, 270}, false},
                                           AsideDrop{"InsideTop", {-670, 269}, true},
                                           AsideDrop{"FarAway", {600, -800}, false}),
                         [](const auto& row) { return std::string(row.param.where); });

} // namespace
} // namespace levels_test
