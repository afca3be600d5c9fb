// The game screen on the four window shapes players bring: a 9:16 phone, a tall 20:9 phone, a
// 4:3 tablet and a desktop window. The real program wins level 22 (its second card lies off
// the screen until the player swipes, and then the first one does) and the dump of the
// success panel is read: where its pieces, the adverts and the level's graphics are.

#include "RunProgram.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using apptest::ReadFile;
using apptest::RunGame;
using apptest::ScratchDir;
using apptest::WriteFile;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float top() const { return y + h; }
    bool Empty() const { return w <= 0.5f || h <= 0.5f; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x << "," << b.y << "," << b.w << "," << b.h << "]";
}

Box Intersect(Box a, Box b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.right(), b.right()), top = std::min(a.top(), b.top());
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

bool Within(Box inner, Box outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.top() <= outer.top() + slack;
}

/// The four numbers after `"key": [` in one line of the dump.
std::optional<Box> BoxField(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\": [");
    if (at == std::string::npos) return std::nullopt;
    Box b;
    if (std::sscanf(line.c_str() + at + key.size() + 5, "%f,%f,%f,%f", &b.x, &b.y, &b.w, &b.h) != 4)
        return std::nullopt;
    return b;
}

/// The dump's lines, one object (or advert) each.
std::vector<std::string> Lines(const std::string& dump) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string LineOf(const std::vector<std::string>& lines, const std::string& path) {
    for (const std::string& line : lines)
        if (line.find("{\"path\": \"" + path + "\"") != std::string::npos) return line;
    return "";
}

struct Shape {
    int width, height;
    /// From the window's top edge to the top bar, in pixels: a 9:16 margin of 40 canvas
    /// units, and on a tall phone 70 more for the status bar and the camera.
    float topBarGap;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
    Box Window() const { return {0, 0, float(width), float(height)}; }
    /// The canvas's 1080 x 1920 box, fitted whole in the middle of the window.
    Box CanvasBox() const {
        const float s = std::min(width / 1080.f, height / 1920.f);
        return {(width - 1080 * s) / 2, (height - 1920 * s) / 2, 1080 * s, 1920 * s};
    }
};

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.Name();
}

class WindowShapes : public ::testing::TestWithParam<Shape> {
  protected:
    // Level 22 won through its swipe and its word; the praise banner is on its way up (from
    // behind the card, so never under the advert).
    void SetUp() override {
        WriteFile(dir / "win.txt", "wait 0.6\n"
                                   "drag 450,-100 -450,-100 0.3\n"
                                   "wait 0.3\n"
                                   "tap \"Canvas/Levels/Pencet Blank/Play/Geser/Kartu2/Blank\"\n"
                                   "wait 1.5\n"
                                   "quit\n");
        const auto run =
            RunGame({"--size", GetParam().Name(), "--level", "22", "--frames", "600", "--data-dir",
                     dir / "data", "--input", dir / "win.txt", "--dump", dir / "dump.json"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        lines = Lines(ReadFile(dir / "dump.json"));
        ASSERT_NE(LineOf(lines, "Canvas/UIView/Win").find("\"active\": true"), std::string::npos)
            << "the level was not won";
    }

    Box RectOf(const std::string& path) {
        const std::string line = LineOf(lines, path);
        const std::optional<Box> rect = BoxField(line, "rect");
        EXPECT_TRUE(rect) << "no object " << path;
        return rect.value_or(Box{});
    }

    std::vector<Box> Adverts(const std::string& placement) {
        std::vector<Box> found;
        for (const std::string& line : lines)
            if (line.find("{\"placement\": \"" + placement + "\"") != std::string::npos)
                found.push_back(BoxField(line, "rect").value_or(Box{}));
        return found;
    }

    void SuccessCardBannerAndLanjutShowBesideTheCentreAdvert();
    void NothingOfTheLevelShowsOutsideTheCanvasBox();
    void TopBarHangsFromTheWindowsTopEdge();

    ScratchDir dir;
    std::vector<std::string> lines;
};

// Each rule is checked on one run of the program per window shape.
TEST_P(WindowShapes, SuccessPanelLevelAndTopBarFitTheWindow) {
    SuccessCardBannerAndLanjutShowBesideTheCentreAdvert();
    NothingOfTheLevelShowsOutsideTheCanvasBox();
    TopBarHangsFromTheWindowsTopEdge();
}

void WindowShapes::SuccessCardBannerAndLanjutShowBesideTheCentreAdvert() {
    SCOPED_TRACE("the success panel beside the advert");
    const std::vector<Box> rectangles = Adverts("rectangle");
    ASSERT_EQ(rectangles.size(), 1u) << "the centre rectangle is up on the success panel";
    EXPECT_TRUE(Adverts("banner").empty()) << "the rectangle takes the bottom banner's turn";
    for (const char* piece : {"Win/Panel/Kartu", "Win/Panel/CakepArea/Cakep", "Win/Panel/Lanjut"}) {
        SCOPED_TRACE(piece);
        const Box rect = RectOf(std::string("Canvas/UIView/") + piece);
        EXPECT_TRUE(Intersect(rect, rectangles[0]).Empty())
            << rect << " is under the advert " << rectangles[0];
        EXPECT_TRUE(Within(rect, GetParam().Window())) << rect;
    }
}

void WindowShapes::NothingOfTheLevelShowsOutsideTheCanvasBox() {
    SCOPED_TRACE("the level inside the canvas box");
    const Box box = GetParam().CanvasBox();
    int graphics = 0;
    for (const std::string& line : lines) {
        const bool levelGraphic = line.find("{\"path\": \"Canvas/Levels/") != std::string::npos &&
                                  line.find("\"active\": true") != std::string::npos &&
                                  line.find("\"color\": ") != std::string::npos;
        if (!levelGraphic) continue;
        ++graphics;
        const Box rect = BoxField(line, "rect").value_or(Box{});
        const std::optional<Box> clip = BoxField(line, "clip");
        const Box shown = clip ? Intersect(rect, *clip) : rect;
        EXPECT_TRUE(shown.Empty() || Within(shown, box)) << line;
    }
    EXPECT_GT(graphics, 10) << "the level's cards and words are listed";
}

void WindowShapes::TopBarHangsFromTheWindowsTopEdge() {
    const Box bar = RectOf("Canvas/UIView/TopBar");
    EXPECT_NEAR(GetParam().height - bar.top(), GetParam().topBarGap, 1.5f) << bar;
}

INSTANTIATE_TEST_SUITE_P(Program, WindowShapes,
                         ::testing::Values(Shape{540, 960, 20}, Shape{1080, 2400, 110},
                                           Shape{768, 1024, 40 * 1024 / 1920.f},
                                           Shape{1280, 720, 40 * 720 / 1920.f}),
                         [](const auto& p) { return "Size" + p.param.Name(); });

} // namespace
