// How the renderer spares work: pictures kept on disk for the next launch, still screens not
// drawn again, sizes on the move drawn with stand-ins, pictures let go once unused.

#include "KitScreen.h"
#include "RunProgram.h"
#include "SdlBytesHeld.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace kittest;
namespace fs = std::filesystem;

/// Paper under a panel, a button with a word on it, and an emoji: one picture of each kind.
void DrawScene(platform::Renderer& r) {
    r.DrawQuad({Box(0, 0, 300, 300), {"shape:paper"}, base::Color::White(), false});
    r.DrawQuad({Box(10, 10, 290, 150), {"shape:panel"}, base::Color{255, 240, 200, 255}, false});
    r.DrawQuad({Box(30, 170, 200, 260), {"shape:button#2"}, base::Color{84, 160, 255, 255}, false});
    r.DrawText({Box(30, 170, 200, 260),
                "Lanjut",
                {"bold"},
                36,
                base::Color::White(),
                platform::TextAlign::Center,
                false});
    r.DrawQuad({Box(210, 180, 290, 260), {"emoji:🍌"}, base::Color::White(), true});
}

/// The scene as a first launch draws it, keeping its pictures in `folder`.
std::vector<Uint32> FirstLaunchPixels(const std::string& folder) {
    KitScreen screen(folder);
    DrawFrames(screen, 1, DrawScene);
    return screen.Pixels();
}

TEST(KeptPictures, TheNextLaunchDrawsTheSamePixelsWithoutPainting) {
    apptest::ScratchDir dir;
    std::vector<Uint32> first;
    {
        KitScreen screen(dir / "pictures");
        DrawFrames(screen, 1, DrawScene);
        EXPECT_GT(screen.renderer().shapesPainted(), 0u);
        EXPECT_GT(screen.renderer().textsPainted(), 0u);
        first = screen.Pixels();
    }
    EXPECT_EQ(KeptFiles(dir / "pictures").size(), 6u)
        << "paper, panel, button, word, the emoji and the font's picture it was made from";
    KitScreen again(dir / "pictures");
    DrawFrames(again, 1, DrawScene);
    EXPECT_EQ(again.renderer().shapesPainted(), 0u);
    EXPECT_EQ(again.renderer().textsPainted(), 0u);
    EXPECT_TRUE(again.Pixels() == first) << "the kept pictures draw exactly what painting did";
    EXPECT_TRUE(again.log.empty()) << again.log.front();
}

// Each way a kept file can go wrong: it is read as missing, painted again and written anew.
TEST(KeptPictures, DamagedOrForeignFilesArePaintedAgainWithOneLineEach) {
    // Each damage gets the file and the bytes of another kept picture.
    using Damage = std::function<void(const std::string& file, const std::string& other)>;
    const std::vector<std::pair<const char*, Damage>> damages{
        {"cut short", [](const std::string& f,
                         const std::string&) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"empty", [](const std::string& f, const std::string&) { fs::resize_file(f, 0); }},
        {"a byte flipped",
         [](const std::string& f, const std::string&) {
             std::string bytes = apptest::ReadFile(f);
             bytes[bytes.size() * 3 / 4] ^= 0x5a;
             apptest::WriteFile(f, bytes);
         }},
        {"not a picture",
         [](const std::string& f, const std::string&) { apptest::WriteFile(f, "hello"); }},
        {"another picture",
         [](const std::string& f, const std::string& other) { apptest::WriteFile(f, other); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        apptest::ScratchDir dir;
        const std::vector<Uint32> first = FirstLaunchPixels(dir / "pictures");
        const std::vector<fs::path> files = KeptFiles(dir / "pictures");
        ASSERT_EQ(files.size(), 6u);
        std::vector<std::string> kept;
        for (const fs::path& f : files)
            kept.push_back(apptest::ReadFile(f.string()));
        for (size_t i = 0; i < files.size(); ++i)
            damage(files[i].string(), kept[(i + 1) % kept.size()]);
        {
            KitScreen damaged(dir / "pictures");
            DrawFrames(damaged, 1, DrawScene);
            EXPECT_TRUE(damaged.Pixels() == first);
            EXPECT_EQ(damaged.CountLog("pictures: ignoring"), 6);
            EXPECT_EQ(damaged.renderer().shapesPainted() + damaged.renderer().textsPainted(), 4u);
        }
        KitScreen mended(dir / "pictures");
        DrawFrames(mended, 1, DrawScene);
        EXPECT_EQ(mended.renderer().shapesPainted() + mended.renderer().textsPainted(), 0u);
        EXPECT_TRUE(mended.log.empty());
    }
}

/// Where a kept file's header keeps a field: after the magic, the family's length and the
/// family come the size asked for, the picture's size, and its body rect.
size_t HeaderField(const std::string& bytes, size_t afterFamily) {
    std::uint32_t familySize = 0;
    std::memcpy(&familySize, bytes.data() + 8, sizeof familySize);
    return 12 + familySize + afterFamily;
}

// Files crafted to be trusted: each is skipped with one line and never drawn or believed.
TEST(KeptPictures, CraftedFilesAreSkippedWithOneLineEachAndNeverBelieved) {
    using Craft = std::function<void(const std::string& file)>;
    struct Case {
        const char* name;
        Craft craft;
        const char* why;
        /// The picture painted again takes the file's place (a folder may stay in the way).
        bool mendedByPainting;
    };
    const std::vector<Case> cases{
        {"a byte of its body rect flipped",
         [](const std::string& f) {
             std::string bytes = apptest::ReadFile(f);
             bytes[HeaderField(bytes, 16) + 1] ^= 0x40;
             apptest::WriteFile(f, bytes);
         },
         "damaged", true},
        {"claiming 8192 x 8192 pixels",
         [](const std::string& f) {
             std::string bytes = apptest::ReadFile(f);
             const std::int32_t huge[2] = {8192, 8192};
             std::memcpy(bytes.data() + HeaderField(bytes, 8), huge, sizeof huge);
             apptest::WriteFile(f, bytes);
         },
         "more than such a picture can have", true},
        {"a folder under its name",
         [](const std::string& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         "not a regular file", false},
        {"larger than any picture", [](const std::string& f) { fs::resize_file(f, 65u << 20); },
         "larger than any picture", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::ScratchDir dir;
        const std::vector<Uint32> first = FirstLaunchPixels(dir / "pictures");
        const std::vector<fs::path> files = KeptFiles(dir / "pictures");
        ASSERT_EQ(files.size(), 6u);
        for (const fs::path& f : files)
            c.craft(f.string());
        {
            SdlBytesHeld held;
            KitScreen crafted(dir / "pictures");
            DrawFrames(crafted, 1, DrawScene);
            EXPECT_TRUE(crafted.Pixels() == first);
            EXPECT_EQ(crafted.CountLog("pictures: ignoring"), 6);
            EXPECT_EQ(crafted.CountLog(c.why), 6);
            EXPECT_LT(held.peak(), 32u << 20) << "room was made for what a file claimed";
        }
        if (!c.mendedByPainting) continue;
        KitScreen next(dir / "pictures");
        DrawFrames(next, 1, DrawScene);
        EXPECT_EQ(next.CountLog("pictures: ignoring"), 0);
    }
}

// Two copies of the game painting into one folder at once: every file either copy leaves is
// whole, and the next launch reads all of them. (One data folder takes one game at a time, so
// the second copy plays on a folder of its own whose pictures folder is the first one's.)
TEST(KeptPictures, TwoCopiesAtOnceLeaveOnlyWholePictures) {
    apptest::ScratchDir dir, other;
    fs::create_directories(dir / "pictures");
    fs::create_directory_symlink(dir / "pictures", other / "pictures");
    const auto run = [&dir](const std::string& data, const std::string& shot) {
        return apptest::RunGame({"--frames", "30", "--data-dir", data, "--screenshot", dir / shot});
    };
    auto first = std::async(std::launch::async, run, dir.path().string(), "a.png");
    auto second = std::async(std::launch::async, run, other.path().string(), "b.png");
    for (const apptest::ProgramRun& r : {first.get(), second.get()}) {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("pictures:"), std::string::npos) << r.output;
    }
    for (const auto& entry : fs::directory_iterator(dir / "pictures"))
        EXPECT_EQ(entry.path().extension(), ".pic") << "a part left behind: " << entry.path();
    EXPECT_FALSE(KeptFiles(dir / "pictures").empty());
    const apptest::ProgramRun next = run(dir.path().string(), "c.png");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("pictures: ignoring"), std::string::npos) << next.output;
}

// A pipe where a kept picture was (another program's, a tinkering player's) is not waited on:
// the picture is painted again and kept as a file once more.
TEST(KeptPictures, APipeUnderAPictureNameIsPaintedOverWithoutWaiting) {
    apptest::ScratchDir dir;
    const std::vector<Uint32> first = FirstLaunchPixels(dir / "pictures");
    // A picture the draw reads: not the font's picture of the emoji, which is read only to
    // resample the emoji when that is not kept.
    std::vector<fs::path> files = KeptFiles(dir / "pictures");
    std::erase_if(files,
                  [](const fs::path& f) { return f.filename().string().ends_with("-0x0.pic"); });
    ASSERT_FALSE(files.empty());
    const fs::path pipe = files.front();
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Should reading wait for a writer, the watchdog opens the pipe, as often as it is
    // waited on, and lets it go on.
    std::promise<void> drawn;
    std::atomic<bool> waited{false};
    std::thread watchdog([&, done = drawn.get_future()] {
        auto patience = std::chrono::milliseconds(10000);
        while (done.wait_for(patience) != std::future_status::ready) {
            waited = true;
            patience = std::chrono::milliseconds(50);
            if (const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) close(fd);
        }
    });
    KitScreen again(dir / "pictures");
    DrawFrames(again, 1, DrawScene);
    drawn.set_value();
    watchdog.join();
    EXPECT_FALSE(waited) << "reading the kept pictures waited on the pipe";
    EXPECT_TRUE(again.Pixels() == first);
    EXPECT_TRUE(fs::is_regular_file(pipe)) << "the picture is kept as a file again";
}

TEST(KeptPictures, AFolderThatCannotBeMadeKeepsNothingAndSaysSoOnce) {
    apptest::ScratchDir dir;
    apptest::WriteFile(dir / "pictures", "a file where the folder would be");
    KitScreen screen(dir / "pictures");
    DrawFrames(screen, 3, DrawScene);
    EXPECT_EQ(screen.CountLog("pictures: cannot keep painted pictures"), 1);
    KitScreen keepsNothing;
    DrawFrames(keepsNothing, 1, DrawScene);
    EXPECT_TRUE(screen.Pixels() == keepsNothing.Pixels()) << "it draws all the same";
}

TEST(StillScreen, AFrameThatWouldDrawWhatIsShownIsNotDrawnAgain) {
    KitScreen screen;
    base::Color tint{84, 160, 255, 255};
    const auto draw = [&](platform::Renderer& r) {
        r.DrawQuad({Box(20, 20, 140, 140), {"shape:circle"}, tint, false});
    };
    DrawFrames(screen, 5, draw);
    EXPECT_EQ(screen.renderer().framesPresented(), 1u);
    EXPECT_EQ(screen.At(80, 80), tint) << "the screen keeps the last frame drawn";
    tint = base::Color{250, 90, 90, 255};
    DrawFrames(screen, 3, draw);
    EXPECT_EQ(screen.renderer().framesPresented(), 2u);
    EXPECT_EQ(screen.At(80, 80), tint);
    screen.renderer().RedrawNext(); // the window was uncovered
    DrawFrames(screen, 2, draw);
    EXPECT_EQ(screen.renderer().framesPresented(), 3u);
}

// A panel's shake changes its size every frame, and a squash and stretch its shape: stand-ins
// spare a picture a frame, and once the size holds the exact picture is drawn, as a renderer
// that never saw the motion draws it.
TEST(MovingSizes, AMovingShapeIsPaintedAFewTimesAndExactlyOnceItHolds) {
    struct Case {
        const char* name;
        std::function<std::array<float, 2>(float)> halves; ///< half width and height at a frame
        size_t mostPainted;
    };
    const std::vector<Case> cases{
        {"shaken",
         [](float f) {
             const float half = 80 + 30 * std::sin(f * 2.1f);
             return std::array{half, half};
         },
         4},
        // Its shape runs from 65 x 115 to 115 x 65 and back, at most 6 % a frame.
        {"squashed and stretched",
         [](float f) {
             const float s = 25 * std::sin(f * 0.4f);
             return std::array{90 + s, 90 - s};
         },
         10},
    };
    const auto panel = [](std::array<float, 2> half) {
        return [half](platform::Renderer& r) {
            r.DrawQuad({Box(150 - half[0], 150 - half[1], 150 + half[0], 150 + half[1]),
                        {"shape:panel"},
                        base::Color{255, 240, 200, 255},
                        false});
        };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitScreen moved;
        for (int frame = 0; frame < 30; ++frame)
            DrawFrames(moved, 1, panel(c.halves(static_cast<float>(frame))));
        EXPECT_LE(moved.renderer().shapesPainted(), c.mostPainted) << "not one picture a frame";
        DrawFrames(moved, 8, panel({90, 90}));
        KitScreen still;
        DrawFrames(still, 1, panel({90, 90}));
        EXPECT_TRUE(moved.Pixels() == still.Pixels());
    }
}

// A big panel drawn once and then not again goes, whether what is drawn after it is of
// another kind or of its own family on the move (a stand-in search must not keep it).
TEST(TextureLifetime, PicturesNotDrawnForAWhileAreLetGo) {
    struct Case {
        const char* name;
        const char* key;
        bool shaking;
    } cases[] = {{"a circle alone", "shape:circle", false},
                 {"a small panel shaking", "shape:panel", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitScreen screen;
        DrawFrames(screen, 1, [&](platform::Renderer& r) {
            r.DrawQuad({Box(10, 10, 290, 290), {"shape:panel"}, base::Color::White(), false});
            r.DrawQuad({Box(10, 10, 60, 60), {c.key}, base::Color::White(), false});
        });
        const size_t both = screen.renderer().shapeBytes();
        // Frames of the small one alone, each a little different so that each is drawn.
        for (int frame = 0; frame < 200; ++frame)
            DrawFrames(screen, 1, [&](platform::Renderer& r) {
                const float grow = c.shaking ? 6 * std::sin(static_cast<float>(frame) * 2.1f) : 0;
                r.DrawQuad({Box(10, 10, 60 + grow, 60 + grow),
                            {c.key},
                            base::Color{255, 255, static_cast<Uint8>(frame), 255},
                            false});
            });
        EXPECT_LT(screen.renderer().shapeBytes(), both / 4) << "the big panel was let go";
    }
}

// A squash and stretch changes a panel's shape every frame, so the pictures made during it
// are made for a moment: they go a few frames after, not the long while a held one stays.
TEST(TextureLifetime, PicturesOfASquashGoSoonAfterIt) {
    KitScreen screen;
    // Each frame a little different in colour, so that each is drawn.
    const auto panel = [](float sx, float sy, Uint8 blue = 255) {
        return [sx, sy, blue](platform::Renderer& r) {
            r.DrawQuad({Box(150 - 100 * sx, 150 - 60 * sy, 150 + 100 * sx, 150 + 60 * sy),
                        {"shape:panel"},
                        base::Color{255, 255, blue, 255},
                        false});
        };
    };
    for (int frame = 0; frame < 12; ++frame) {
        const float t = static_cast<float>(frame) / 11;
        DrawFrames(screen, 1, panel(0.4f + 0.6f * t, 1.4f - 0.4f * t * t));
    }
    const size_t squashing = screen.renderer().shapeBytes();
    for (int frame = 0; frame < 8; ++frame)
        DrawFrames(screen, 1, panel(1, 1, static_cast<Uint8>(200 + frame)));
    KitScreen held;
    DrawFrames(held, 1, panel(1, 1));
    EXPECT_GT(squashing, held.renderer().shapeBytes()) << "the squash made pictures of its own";
    EXPECT_LE(screen.renderer().shapeBytes(), held.renderer().shapeBytes() * 2)
        << "little more than the held panel's picture is left";
}

// Each emoji painted from the colour emoji font is a picture of about 70 KB in the font
// library's own glyph cache; once resampled it is the game's, and the library keeps none.
TEST(TextureLifetime, EmojiPaintedFromTheFontLeaveNoGlyphsBehind) {
    KitScreen screen;
    DrawFrames(screen, 1, DrawScene); // the letter painter and the emoji font are open
    SdlBytesHeld held;
    DrawFrames(screen, 1, [&](platform::Renderer& r) {
        std::istringstream emoji("🍎 🐱 ⚽ 🎈 🍌 🐘 🚗 🌳 🏠 🐟 🍕 🎁 🔑 📱 🐶 🌙 🍉 🚲 "
                                 "🧊 "
                                 "🎸");
        float x = 0;
        for (std::string e; emoji >> e;) {
            r.DrawQuad(
                {Box(x, 0, x + 15, 15), {std::string("emoji:") + e}, base::Color::White(), true});
            x += 15;
        }
    });
    EXPECT_EQ(screen.CountLog("emoji"), 0) << screen.log.front();
    // Their twenty small pictures on screen are 20 KB; the font's twenty would be 1.4 MB.
    EXPECT_LT(held.bytes(), 200u << 10) << "the font library keeps the emoji it painted";
}

} // namespace
