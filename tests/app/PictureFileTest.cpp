// The kept pictures' file: what is written reads back the same, the same bytes on every
// machine; a file of another version or byte order is refused and painted again; shapes are
// kept under their names.

#include "platform/sdl/PictureFile.h"

#include "KitScreen.h"
#include "RunProgram.h"
#include "platform/sdl/ShapePainter.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace kittest;
namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

/// Room for a picture's pixels that remembers whether it was asked for.
struct Room {
    Pixels pixels;
    bool asked = false;
    PixelRoom Give() {
        return [this](int w, int h) {
            asked = true;
            pixels = Pixels(w, h);
            return pixels.argb.data();
        };
    }
};

std::optional<ReadPicture> Decode(const Bytes& bytes, const std::string& family, int w, int h,
                                  Room& room, std::string& why) {
    return DecodePicture(std::span(bytes), family, w, h, {}, room.Give(), why);
}

/// A picture with runs of one pixel, pixels that differ, and translucent ones.
Pixels Mixed() {
    Pixels px(37, 5, 0x00000000u);
    for (int x = 0; x < 37; ++x)
        px.at(x, 2) = 0x80000000u | static_cast<std::uint32_t>(x * 0x010203);
    px.at(36, 4) = 0xFF123456u;
    return px;
}

/// Paper: opaque and grey, kept a byte a pixel.
Pixels Grey() {
    Pixels px(9, 4);
    for (int i = 0; i < 36; ++i)
        px.argb[static_cast<size_t>(i)] =
            0xFF000000u | static_cast<std::uint32_t>(i * 7) * 0x010101u;
    return px;
}

TEST(PictureFile, APictureWrittenReadsBackAsTheSamePixelsUnderTheSameKeyOnly) {
    const struct {
        const char* name;
        Pixels pixels;
        bool opaque;
    } pictures[] = {{"runs and single pixels", Mixed(), false},
                    {"opaque grey", Grey(), true},
                    {"one pixel", Pixels(1, 1, 0xFFFF8000u), true}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const KeptPicture kept{p.pixels, {1.5f, 2, 30.25f, 4}};
        const Bytes bytes = EncodePicture("v1|shape|panel#0", 40, 8, kept);
        Room room;
        std::string why;
        const std::optional<ReadPicture> read = Decode(bytes, "v1|shape|panel#0", 40, 8, room, why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(read->width, p.pixels.width);
        EXPECT_EQ(read->height, p.pixels.height);
        EXPECT_EQ(read->body, kept.body);
        EXPECT_EQ(read->opaque, p.opaque);
        EXPECT_TRUE(room.pixels.argb == p.pixels.argb);
        // Under another key, even one differing only in its size asked for, it is not read.
        for (const auto& [family, w] : {std::pair<std::string, int>{"v2|shape|panel#0", 40},
                                        {"v1|shape|panel#1", 40},
                                        {"v1|shape|panel#0", 41}}) {
            Room other;
            EXPECT_FALSE(Decode(bytes, family, w, 8, other, why)) << family << " " << w;
            EXPECT_EQ(why, "it holds another picture");
            EXPECT_FALSE(other.asked);
        }
    }
}

void Append(Bytes& to, std::initializer_list<int> bytes) {
    for (int b : bytes)
        to.push_back(static_cast<unsigned char>(b));
}

// Every number little-endian: the bytes below are the file on any machine.
TEST(PictureFile, TheBytesWrittenAreTheSameOnEveryMachine) {
    Pixels px(2, 1);
    px.argb = {0x11223344u, 0xAABBCCDDu};
    const Bytes bytes = EncodePicture("v|k", 7, 9, {px, {0.5f, 1, 2, 3}});
    Bytes want;
    Append(want, {'W', 'O', 'B', 'P', 'I', 'C', '4', '\n'});
    Append(want, {3, 0, 0, 0, 'v', '|', 'k'});                                        // the family
    Append(want, {7, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0});                   // the sizes
    Append(want, {0, 0, 0, 0x3f, 0, 0, 0x80, 0x3f, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}); // body
    Append(want, {0, 2, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 0xdd, 0xcc, 0xbb, 0xaa});    // pixels
    ASSERT_EQ(bytes.size(), want.size() + 8) << "and the check";
    EXPECT_TRUE(std::equal(want.begin(), want.end(), bytes.begin()));
}

std::uint32_t U32At(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

void Reverse(std::string& bytes, size_t at, size_t size) {
    std::reverse(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
}

/// The file as a machine of the other byte order writing its numbers as they lie in memory
/// would have written it.
std::string InTheOtherByteOrder(std::string bytes) {
    const size_t family = U32At(bytes, 8);
    const size_t packing = 12 + family + 32;
    const bool runs = bytes[packing] == 0;
    Reverse(bytes, 8, 4);
    for (size_t at = 12 + family; at < packing; at += 4)
        Reverse(bytes, at, 4);
    for (size_t at = packing + 1; runs && at + 8 < bytes.size(); at += 4)
        Reverse(bytes, at, 4);
    Reverse(bytes, bytes.size() - 8, 8);
    return bytes;
}

std::string OfAnOlderVersion(std::string bytes) {
    bytes[6] = '3';
    return bytes;
}

struct Foreign {
    const char* name;
    std::function<std::string(std::string)> make;
    const char* why;
};

const std::vector<Foreign>& ForeignFiles() {
    static const std::vector<Foreign> cases{
        {"in the other byte order", InTheOtherByteOrder, "not a picture of this game"},
        {"of an older version", OfAnOlderVersion, "written by another version of the game"},
    };
    return cases;
}

TEST(PictureFile, AFileOfAnotherVersionOrByteOrderIsRefusedBeforeAnyRoomIsMade) {
    for (const Foreign& f : ForeignFiles()) {
        for (const Pixels& px : {Mixed(), Grey()}) {
            SCOPED_TRACE(f.name);
            const Bytes good = EncodePicture("v1|k", 4, 4, {px, {0, 0, 4, 4}});
            const std::string foreign = f.make(std::string(good.begin(), good.end()));
            ASSERT_NE(foreign, std::string(good.begin(), good.end()));
            Room room;
            std::string why;
            EXPECT_FALSE(Decode(Bytes(foreign.begin(), foreign.end()), "v1|k", 4, 4, room, why));
            EXPECT_EQ(why, f.why);
            EXPECT_FALSE(room.asked);
        }
    }
}

void DrawScene(platform::Renderer& r) {
    r.DrawQuad({Box(10, 10, 290, 150), {"shape:panel"}, base::Color{255, 240, 200, 255}, false});
    r.DrawText({Box(30, 170, 200, 260),
                "Lanjut",
                {"bold"},
                36,
                base::Color::White(),
                platform::TextAlign::Center,
                false});
}

// Kept by another version of the game, or carried over from a machine of the other byte
// order: each file is one line in the log and painted again, the screen the same.
TEST(KeptPictures, FilesOfAnotherVersionOrByteOrderArePaintedAgainWithOneLineEach) {
    for (const Foreign& f : ForeignFiles()) {
        SCOPED_TRACE(f.name);
        apptest::ScratchDir dir;
        std::vector<Uint32> first;
        {
            KitScreen screen(dir / "pictures");
            DrawFrames(screen, 1, DrawScene);
            first = screen.Pixels();
        }
        const std::vector<fs::path> files = KeptFiles(dir / "pictures");
        ASSERT_EQ(files.size(), 2u) << "the panel and the word";
        for (const fs::path& file : files)
            apptest::WriteFile(file, f.make(apptest::ReadFile(file)));
        {
            KitScreen foreign(dir / "pictures");
            DrawFrames(foreign, 1, DrawScene);
            EXPECT_TRUE(foreign.Pixels() == first);
            EXPECT_EQ(foreign.CountLog("pictures: ignoring"), 2);
            EXPECT_EQ(foreign.CountLog(f.why), 2);
            EXPECT_EQ(foreign.renderer().shapesPainted() + foreign.renderer().textsPainted(), 2u);
        }
        KitScreen mended(dir / "pictures");
        DrawFrames(mended, 1, DrawScene);
        EXPECT_EQ(mended.renderer().shapesPainted() + mended.renderer().textsPainted(), 0u);
        EXPECT_TRUE(mended.log.empty());
    }
}

// A shape's pictures are filed under its name: reordering the shapes leaves every kept
// picture where it was, and no two shapes share a name.
TEST(ShapeKeys, AShapeIsKeptUnderItsNameNotItsNumber) {
    const std::vector<std::string> names{"panel", "button", "circle", "bubble", "bar",
                                         "plain", "star",   "ribbon", "paper"};
    std::set<ShapeKind> kinds;
    for (const std::string& name : names) {
        const std::optional<ShapeKind> kind = ShapeKindNamed(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_EQ(ShapeName(*kind), name);
        kinds.insert(*kind);
    }
    EXPECT_EQ(kinds.size(), names.size());
    apptest::ScratchDir dir;
    {
        KitScreen screen(dir / "pictures");
        DrawFrames(screen, 1, [](platform::Renderer& r) {
            r.DrawQuad({Box(10, 10, 290, 150), {"shape:ribbon#2"}, base::Color::White(), false});
        });
    }
    const std::vector<fs::path> files = KeptFiles(dir / "pictures");
    ASSERT_EQ(files.size(), 1u);
    const std::string bytes = apptest::ReadFile(files.front());
    const std::string family = bytes.substr(12, U32At(bytes, 8));
    EXPECT_NE(family.find("|shape|ribbon#2u"), std::string::npos) << family;
}

} // namespace
