// The drag-to-place levels on a tall phone, a 16:9 phone and a tablet: every item and every
// corner of every drop box lies inside the level's frame and between the game's bars, each
// item can be picked up where it lies, and the far drops are made through the real input.

#include "DragLevelFixture.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/GameScreenContent.h"

#include <vector>

namespace levels_test {
namespace {

// Checks on three screen sizes that a finger can reach the items and drop boxes of the drag
// levels. A table holds their places in board units; each point is converted to a screen pixel and
// then to canvas units, where the frame and the bars are known. Further cases pick up one item
// outside the table and make three long drops. The table repeats numbers of the levels, so moving
// an item or a box there means changing it here too.
struct Item {
    const char* name;
    harness::Vec2 home;
};

// Edges of a drop box in board units. The table fills them by position, so a swapped pair would
// still compile and test the wrong corners.
struct Bounds {
    float left, right, bottom, top;
};

// Items and boxes are separate lists and are not paired: level 43 has two items and one box.
struct DragLevel {
    int number;
    std::vector<Item> items;
    std::vector<Bounds> boxes;
};

// Built on the first call and shared by reference afterwards. The numbers mean nothing as canvas
// units: level 45 goes down to y = -3974, which its board's transform brings into the frame.
const std::vector<DragLevel>& Levels() {
    static const std::vector<DragLevel> levels = {
        {7,
         {{"Dua1", {-750, -456}},
          {"Dua2", {-390, -645}},
          {"Tiga1", {-102, 75}},
          {"Tiga2", {116, -360}},
          {"Tujuh1", {483, 75}},
          {"Tujuh2", {597, -390}}},
         {{-1300, -520, 570, 1300}, {-380, 415, 570, 1300}, {550, 1350, 570, 1300}}},
        {10, {{"Pisang", {-830, -8}}}, {{100, 1200, -350, 1000}}},
        {34, {{"Hati", {-675, -275}}}, {{-1800, -1400, -3100, -2700}}},
        {35,
         {{"Hijau", {0, 0}}, {"Merah", {-420, 620}}, {"Biru", {420, 620}}},
         {{-960, -380, -270, 270}}},
        {43, {{"Gajah", {535, -835}}, {"KulkasTutup", {-650, 600}}}, {{-1000, -300, 0, 1200}}},
        {45,
         {{"Angka1", {1002, -2512}},
          {"Angka2", {1278, -2751}},
          {"Angka3", {725, -3266}},
          {"Angka4", {1673, -3340}},
          {"Angka5", {2105, -2623}},
          {"Angka6", {1103, -3974}}},
         {{850, 1100, -1800, -1500}, {1300, 1700, -1800, -1500}}},
        {54, {{"Kamu", {-2190, -1467}}}, {{-1230, -140, -420, -70}}},
    };
    return levels;
}

// The name becomes the suffix of the test's name, where GoogleTest takes letters, digits and
// underscores, and must be unique.
struct Screen {
    const char* name;
    harness::Vec2 size;
};
// Width over height is 0.5625, 0.45 and 0.75, so the layout is tried on a screen narrower and one
// wider than 9:16.
constexpr Screen kScreens[] = {{"Phone540x960", {540, 960}},
                               {"Phone1080x2400", {1080, 2400}},
                               {"Tablet768x1024", {768, 1024}}};

// Holds the harness by pointer because its screen size comes from the parameter, which is read in
// SetUp.
class DragLevelsReach : public harness::FreshLaunchTest,
                        public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        FreshLaunchTest::SetUp();
        h = std::make_unique<harness::GameHarness>(GetParam().size);
    }
    void StartAt(int level) {
        // The level has to be set before the scene is loaded, as it tells the launch where to
        // start.
        LaunchSettings::startLevel = level;
        h->Load("Main");
        h->Frames(1);
    }
    // Looked up on every call, since StartAt loads the scene again and a kept reference could
    // belong to the previous one.
    engine::Canvas& Canvas() { return *h->Get("Canvas").GetComponent<engine::Canvas>(); }
    harness::Vec2 OnScreen(int level, harness::Vec2 at) {
        return h->ScreenPointIn(h->Get(harness::LevelPath(level) + "/Papan"), at);
    }
    /// On the screen, inside the level's frame and between the bars.
    void ExpectWithinReach(int level, harness::Vec2 at, const std::string& what) {
        // Both checks are needed: on a screen wider than the frame, a point can be on the screen
        // and still lie beside the frame.
        const harness::Vec2 screen = OnScreen(level, at);
        const harness::Vec2 size = GetParam().size;
        EXPECT_TRUE(screen.x >= 0 && screen.x <= size.x && screen.y >= 0 && screen.y <= size.y)
            << what << " is off the screen";
        const harness::Vec2 canvas = Canvas().ScreenToCanvas(screen);
        // Canvas x is measured from the middle, so 540 to either side makes a frame 1080 wide.
        EXPECT_LE(std::abs(canvas.x), 540.f) << what << " is beside the level's frame";
        EXPECT_GE(canvas.y, GameScreenLayout::kPlayAreaBottom)
            << what << " is under the bottom bar";
        EXPECT_LE(canvas.y, GameScreenLayout::kPlayAreaTop) << what << " is under the top bar";
    }
    /// Nothing of the game screen lies over the item's centre.
    bool CanPickUp(engine::GameObject& item) { return h->Reaches(item); }

    std::unique_ptr<harness::GameHarness> h;
};

TEST_P(DragLevelsReach, EveryItemAndBoxCornerIsWithinReach) {
    for (const DragLevel& level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level.number));
        StartAt(level.number);
        for (const Item& item : level.items) {
            // Tests the table's place, while the pick-up check below uses the object where it
            // really lies.
            ExpectWithinReach(level.number, item.home, item.name);
            engine::GameObject& object =
                h->Get(harness::LevelPath(level.number) + "/Papan/" + item.name);
            EXPECT_TRUE(CanPickUp(object)) << item.name << " is covered";
        }
        // The corners are taken one unit inside, as a drop on the edge itself misses in level 54.
        // Its box gives (-1229, -419), (-141, -419), (-141, -71) and (-1229, -71).
        for (const Bounds& b : level.boxes)
            for (const harness::Vec2 corner :
                 {harness::Vec2{b.left + 1, b.bottom + 1}, harness::Vec2{b.right - 1, b.bottom + 1},
                  harness::Vec2{b.right - 1, b.top - 1}, harness::Vec2{b.left + 1, b.top - 1}})
                ExpectWithinReach(level.number, corner, "a corner of a box");
    }
}

TEST_P(DragLevelsReach, TheFourInTheCornerLabelCanBePickedUp) {
    StartAt(45);
    engine::GameObject& four = h->Get(harness::LevelPath(45) + "/Papan/Angka7");
    const harness::Vec2 canvas = Canvas().ScreenToCanvas(h->ScreenCenterOf(four));
    // This label is held to the full frame height, 960 either way from the middle, and not to the
    // narrower area between the bars.
    EXPECT_LE(std::abs(canvas.y), 960.f) << "inside the level's frame";
    EXPECT_TRUE(CanPickUp(four));
}

TEST_P(DragLevelsReach, TheFarDropsAreMadeByTheFinger) {
    struct FarDrop {
        int level;
        const char* item;
        harness::Vec2 at;
    };
    // The points lie within the boxes of the table: (-1600, -2900) is the middle of level 34's
    // box, and (1150, 950) is 50 units in from the top right corner of level 10's.
    for (const FarDrop& drop :
         {FarDrop{34, "Hati", {-1600, -2900}}, FarDrop{54, "Kamu", {-660, -250}},
          FarDrop{10, "Pisang", {1150, 950}}}) {
        SCOPED_TRACE("level " + std::to_string(drop.level));
        StartAt(drop.level);
        h->ClearSounds();
        h->DragTo(harness::LevelPath(drop.level) + "/Papan/" + drop.item,
                  OnScreen(drop.level, drop.at));
        // Level 10 answers a good drop with the eating sound, the other two with the winning one.
        EXPECT_EQ(h->CountSound(drop.level == 10 ? "eating" : "true"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DragLevelsReach, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace levels_test
