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

} // namespace
