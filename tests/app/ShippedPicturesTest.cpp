// Pictures painted when the game was built are read where a new player's folder has none, so
// the very first launch draws without painting; a damaged one is painted again, and kept.

#include "KitScreen.h"
#include "RunProgram.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace kittest;
namespace fs = std::filesystem;

void DrawScene(platform::Renderer& r) {
    r.DrawQuad({Box(0, 0, 300, 300), {"shape:paper"}, base::Color::White(), false});
    r.DrawQuad({Box(30, 170, 200, 260), {"shape:button#2"}, base::Color{84, 160, 255, 255}, false});
    r.DrawText({Box(30, 170, 200, 260),
                "Mainkan",
                {"bold"},
                36,
                base::Color::White(),
                platform::TextAlign::Center,
                false});
    r.DrawQuad({Box(210, 180, 290, 260), {"emoji:🍌"}, base::Color::White(), true});
}

/// Names the folder of shipped pictures for the renderers made while it lives.
class ShippedFolder {
  public:
    explicit ShippedFolder(const std::string& folder) {
        setenv("WOBBLEWIT_PICTURES", folder.c_str(), 1);
    }
    ~ShippedFolder() { unsetenv("WOBBLEWIT_PICTURES"); }
};

size_t FilesIn(const fs::path& folder) {
    std::error_code ec;
    size_t n = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        ++n;
    return n;
}

TEST(ShippedPictures, AFirstLaunchDrawsThemWithoutPaintingAndMendsADamagedOne) {
    apptest::ScratchDir dir;
    std::vector<Uint32> painted;
    {
        KitScreen build(dir / "shipped");
        DrawFrames(build, 1, DrawScene);
        painted = build.Pixels();
    }
    const ShippedFolder shipped(dir / "shipped");
    {
        KitScreen first(dir / "player");
        DrawFrames(first, 1, DrawScene);
        EXPECT_EQ(first.renderer().shapesPainted() + first.renderer().textsPainted(), 0u);
        EXPECT_TRUE(first.Pixels() == painted);
        EXPECT_TRUE(first.log.empty()) << first.log.front();
    }
    EXPECT_EQ(FilesIn(dir / "player"), 0u) << "nothing is copied from the shipped pictures";
    // A shipped file spoilt (a bad disk, a tinkering player): painted again, and kept.
    for (const auto& entry : fs::directory_iterator(dir / "shipped"))
        fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
    KitScreen spoilt(dir / "player");
    DrawFrames(spoilt, 1, DrawScene);
    EXPECT_TRUE(spoilt.Pixels() == painted);
    EXPECT_EQ(spoilt.CountLog("pictures: ignoring"), 5);
    EXPECT_EQ(FilesIn(dir / "player"), 5u) << "the paper, the button, the word and two emoji";
}

} // namespace
