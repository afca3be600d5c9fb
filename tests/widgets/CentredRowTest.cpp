#include "game/widgets/CentredRow.h"

#include "engine/ui/Canvas.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A row of three cards; hiding one re-centres the ones left, as the chapter row does for a
// player who has not opened every chapter.
TEST(CentredRow, KeepsTheShownMembersCentred) {
    harness::GameHarness h;
    h.Build([](engine::Scene& scene) {
        auto& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& row = canvas.AddChild("Row");
        row.AddComponent<Wobblewit::CentredRow>().spacing = 300;
        for (const char* name : {"A", "B", "C"})
            row.AddChild(name).transform().localPosition.y = 50;
    });
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Row/A").transform().AnchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Row/C").transform().AnchoredPosition().x, 300);
    h.Get("Canvas/Row/C").SetActive(false);
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Row/A").transform().AnchoredPosition().x, -150);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Row/B").transform().AnchoredPosition().x, 150);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Row/B").transform().AnchoredPosition().y, 50);
}

// The chapter screen's cards stand in a column: the first on top, the rest below it.
TEST(CentredRow, ADownwardRowIsAColumnFromTheTop) {
    harness::GameHarness h;
    h.Build([](engine::Scene& scene) {
        auto& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& column = canvas.AddChild("Column");
        auto& rows = column.AddComponent<Wobblewit::CentredRow>();
        rows.spacing = 300;
        rows.downward = true;
        for (const char* name : {"A", "B", "C"})
            column.AddChild(name).transform().localPosition.x = 20;
    });
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Column/A").transform().AnchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Column/C").transform().AnchoredPosition().y, -300);
    h.Get("Canvas/Column/C").SetActive(false);
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Column/A").transform().AnchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Column/B").transform().AnchoredPosition().y, -150);
    EXPECT_FLOAT_EQ(h.Get("Canvas/Column/B").transform().AnchoredPosition().x, 20);
}

} // namespace
