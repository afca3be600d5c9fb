// The real program, run the way the screenshot tools and a player's scripts run it.

#include "RunProgram.h"
#include "app/SceneDump.h"
#include "engine/ui/Canvas.h"
#include "support/GameHarness.h"
#include "support/SmallDisk.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using apptest::DumpLine;
using apptest::ReadFile;
using apptest::RunGame;
using apptest::ScratchDir;
using apptest::WriteFile;

// Stays 0 x 0 without pixels when nothing could be loaded. At checks no bounds, so the size has to
// be asserted before a pixel is read.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels; ///< ARGB, rows from the top
    // Rows lie one after another without padding: in a picture 540 wide, (1, 480) is at 480 * 540
    // + 1 = 259201.
    Uint32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A file that cannot be loaded gives the empty picture, which then fails the caller's size check
// instead of crashing here.
Picture LoadPng(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    // Whatever format the file decodes to, this fixes the channel places, so that the tests can
    // take red and blue out by shifting.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found by the pitch, counted in bytes, since a surface's rows may be padded
        // beyond width * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return picture;
}

TEST(Program, ScreenshotHasTheWindowSizeAndThePaperFillsTheMargins) {
    struct Case {
        int width, height;
    };
    // Portrait as on a phone, a landscape desktop window, and a tall 9:21 phone.
    for (const Case c : {Case{540, 960}, Case{800, 600}, Case{360, 840}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScratchDir dir;
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const auto run = RunGame({"--scene", "KitSample", "--frames", "12", "--size", size,
                                  "--data-dir", dir / "data", "--screenshot", dir / "shot.png"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Picture shot = LoadPng(dir / "shot.png");
        // These stop the test at a wrong size, because the points read below are worked out from
        // the window's size and not the picture's.
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        const std::set<Uint32> colours(shot.pixels.begin(), shot.pixels.end());
        // A frame of one flat colour would give a set of 1, and a few plain areas only a handful.
        EXPECT_GT(colours.size(), 200u) << "the frame looks blank";
        // The edges of the window show the paper, not the black behind the canvas.
        for (const auto& [x, y] : {std::pair{1, c.height / 2}, std::pair{c.width - 2, 1}}) {
            // For 540 x 960 the points are (1, 480) on the left edge and (538, 1) near the top
            // right corner, so a side margin and a top margin are both looked at. Bits 16 to 23
            // hold red and the lowest eight blue; black would give 0 for both.
            const Uint32 p = shot.At(x, y);
            EXPECT_GT((p >> 16) & 255, 200u) << "at " << x << "," << y;
            EXPECT_GT(p & 255, 180u) << "at " << x << "," << y;
        }
    }
}

// Checks the replay from both ends: the dump shows what the taps did to the scene, the log which
// line of the file a tap came from.
TEST(Program, ReplayedTapsAndAHoldShowInTheDump) {
    ScratchDir dir;
    // The path is given once bare and once in quotes, and both must reach the button. The hold
    // comes last, so that the finger is still down when the run ends at frame 90 and the dump is
    // taken.
    WriteFile(dir / "input.txt", "# two taps on the sample button, then a long press\n"
                                 "wait 0.1\n"
                                 "tap Canvas/Tekan\n"
                                 "tap \"Canvas/Tekan\"\n"
                                 "wait 0.5\n"
                                 "hold Canvas/Tekan 10\n");
    const auto run = RunGame({"--scene", "KitSample", "--frames", "90", "--data-dir", dir / "data",
                              "--input", dir / "input.txt", "--dump", dir / "dump.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = ReadFile(dir / "dump.json");
    // Two, not three: the hold has not been let go and does not count as a press.
    EXPECT_NE(DumpLine(dump, "Canvas/Count").find("\"text\": \"Ditekan 2 kali 👍\""),
              std::string::npos)
        << dump;
    // Held down, the button has shrunk to its pressed size.
    EXPECT_NE(DumpLine(dump, "Canvas/Tekan").find("\"scale\": [0.70,0.70]"), std::string::npos)
        << DumpLine(dump, "Canvas/Tekan");
    EXPECT_NE(run.output.find("input: line 3: Canvas/Tekan at ("), std::string::npos) << run.output;
}

TEST(Program, RefusesWhatItCannotRead) {
    ScratchDir dir;
    WriteFile(dir / "bad.txt", "tap\n");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"--frobnicate"}, "unknown option"},
        {{"--frames", "0"}, "bad value for --frames"},
        {{"--size", "12x"}, "bad value for --size"},
        {{"--level"}, "--level needs a value"},
        {{"--frames", "2", "--data-dir", dir / "data", "--input", dir / "bad.txt"},
         "line 1: cannot read"},
        {{"--frames", "2", "--data-dir", dir / "data", "--scene", "Nowhere"},
         "no scene named \"Nowhere\"; the scenes are AppIcon, AppIconMaskable, KitSample, Main, "
         "Menu"},
        {{"--frames", "2", "--data-dir", dir / "data", "--input", dir / "."},
         "cannot read the input file"},
        {{"--level", "62"}, "bad value for --level"},
        {{"--level", "0"}, "bad value for --level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// --- files the program writes -------------------------------------------------------------

/// What lies at the path a screenshot or a dump is written to.
struct Target {
    const char* name;
    /// Puts it there and returns the path; "" where this machine cannot have it.
    std::string (*make)(const fs::path& dir, std::unique_ptr<smalldisk::SmallDisk>& disk);
    bool written; ///< the run writes it; else the run fails and what was there stays
    friend void PrintTo(const Target& row, std::ostream* os) { *os << row.name; }
};

/// What lies at the path (and in it, for a folder) and beside it: each one's kind, device
/// number and bytes.
std::map<std::string, std::string> Around(const fs::path& path) {
    std::map<std::string, std::string> seen;
    std::error_code ec;
    for (const fs::path& folder : {path.parent_path(), path}) {
        if (!fs::is_directory(fs::symlink_status(folder, ec))) continue;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            struct stat st {};
            lstat(entry.path().c_str(), &st);
            seen[entry.path().string()] = std::to_string(st.st_mode) + ":" +
                                          std::to_string(st.st_rdev) + ":" +
                                          (S_ISREG(st.st_mode) ? ReadFile(entry.path()) : "");
        }
    }
    return seen;
}

const Target kTargets[] = {
    {"ANewFile", [](const fs::path& dir, auto&) { return (dir / "new.png").string(); }, true},
    {"AnOlderFileReplaced",
     [](const fs::path& dir, auto&) {
         WriteFile(dir / "old.png", "an older picture");
         return (dir / "old.png").string();
     },
     true},
    {"AMissingFolder", [](const fs::path& dir, auto&) { return (dir / "nowhere/a.png").string(); },
     false},
    {"AFolder",
     [](const fs::path& dir, auto&) {
         fs::create_directories(dir / "a-folder.png");
         WriteFile(dir / "a-folder.png/inside.txt", "kept");
         return (dir / "a-folder.png").string();
     },
     false},
    // A device that is always full: a node of its own where the test may make one, else the
    // system's, which only root could take away.
    {"AFullDevice",
     [](const fs::path& dir, auto&) {
         const fs::path node = dir / "full";
         if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) return node.string();
         return fs::is_character_file("/dev/full") && geteuid() != 0 ? std::string("/dev/full")
                                                                     : std::string();
     },
     false},
    {"AnOlderFileOnAFullDisk",
     [](const fs::path& dir, std::unique_ptr<smalldisk::SmallDisk>& disk) {
         disk = std::make_unique<smalldisk::SmallDisk>(dir / "disk", 64 << 10);
         if (!disk->mounted()) return std::string();
         WriteFile(dir / "disk/old.png", "an older picture");
         disk->Fill();
         return (dir / "disk/old.png").string();
     },
     false},
};

class WrittenFile : public ::testing::TestWithParam<Target> {};

// A file the program writes is written whole or not at all, and a run that cannot write it
// fails, leaving whatever was at its path, and beside it, as it was.
TEST_P(WrittenFile, IsWrittenWholeOrLeavesWhatWasThere) {
    for (const std::string option : {"--screenshot", "--dump"}) {
        SCOPED_TRACE(option);
        ScratchDir dir, data;
        std::unique_ptr<smalldisk::SmallDisk> disk;
        const std::string path = GetParam().make(dir.path(), disk);
        if (path.empty()) GTEST_SKIP() << "this machine cannot have " << GetParam().name;
        const auto before = Around(path);

        const auto run = RunGame({"--frames", "2", "--data-dir", data.path(), option, path});
        const std::string what = option == "--dump" ? "dump:" : "screenshot:";
        if (GetParam().written) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            const std::string bytes = ReadFile(path);
            EXPECT_EQ(bytes.rfind(option == "--dump" ? "{\"scene\"" : "\x89PNG", 0), 0u);
            EXPECT_EQ(Around(path).size(), 1u) << "nothing is left beside it";
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(what + " cannot write " + path), std::string::npos) << run.output;
        EXPECT_EQ(Around(path), before) << "what was there is kept, and nothing is left beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, WrittenFile, ::testing::ValuesIn(kTargets),
                         [](const auto& row) { return std::string(row.param.name); });

// --- gestures no hand can make -------------------------------------------------------------

struct Gesture {
    const char* name;
    int level;
    const char* line;
    bool played; ///< within what a finger or a sensor can do; else the input file is refused
    friend void PrintTo(const Gesture& row, std::ostream* os) { *os << row.name; }
};

/// Every object's rect and scale in the dump, which must be JSON, as numbers.
void ExpectNumbersOnly(const std::string& dump) {
    ASSERT_TRUE(nlohmann::json::accept(dump)) << dump.substr(0, 2000);
    const nlohmann::json parsed = nlohmann::json::parse(dump);
    ASSERT_GT(parsed["objects"].size(), 100u);
    for (const nlohmann::json& object : parsed["objects"])
        for (const char* field : {"rect", "scale"})
            for (const nlohmann::json& number : object[field])
                EXPECT_TRUE(number.is_number()) << object["path"] << " " << field << ": " << number;
}

class FarGesture : public ::testing::TestWithParam<Gesture> {};

// A pinch wider than any screen or a reading past any phone's sensor is refused with the line
// it is on; the widest and the hardest a hand can do are played, and the dump stays JSON.
TEST_P(FarGesture, IsRefusedOrPlayedAndTheDumpIsJson) {
    const Gesture& row = GetParam();
    ScratchDir dir;
    WriteFile(dir / "input.txt", std::string("wait 0.5\n") + row.line + "\nwait 0.5\nquit\n");
    const auto run = RunGame({"--level", std::to_string(row.level), "--frames", "300", "--input",
                              dir / "input.txt", "--dump", dir / "dump.json", "--data-dir",
                              dir / "data", "--size", "270x480", "--ads", "never", "--mute"});
    if (!row.played) {
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("line 2: cannot read"), std::string::npos) << run.output;
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("cannot read"), std::string::npos) << run.output;
    ExpectNumbersOnly(ReadFile(dir / "dump.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, FarGesture,
    ::testing::Values(Gesture{"PinchApartPastAnyScreen", 43,
                              "pinch \"Canvas/Levels/Gajah Kulkas/Papan/Gajah\" 5 1e30", false},
                      Gesture{"PinchTogetherFromPastAnyScreen", 43,
                              "pinch \"Canvas/Levels/Gajah Kulkas/Papan/Gajah\" 1e30 5", false},
                      Gesture{"TiltPastAnySensor", 24, "motion 1e37 0 0", false},
                      Gesture{"ReadingPastAnySensor", 24, "motion 0 -40 0", false},
                      Gesture{"TheWidestPinch", 43,
                              "pinch \"Canvas/Levels/Gajah Kulkas/Papan/Gajah\" 5 24000", true},
                      Gesture{"TheHardestShake", 24, "motion 32 -32 32", true}),
    [](const auto& row) { return std::string(row.param.name); });

// A position gone beyond what a number can say is null in the dump, which stays JSON.
TEST(SceneDump, IsJsonWhereAPositionIsNoNumber) {
    harness::GameHarness h;
    h.Build([](engine::Scene& scene) {
        auto& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& lost = canvas.AddChild("Lost");
        lost.transform().localPosition = {std::numeric_limits<float>::infinity(), 0, 0};
        lost.transform().localScale = {std::numeric_limits<float>::quiet_NaN(), 1, 1};
    });
    h.Frames(1);
    const std::string dump = Wobblewit::App::DumpScene(h.scene());
    ASSERT_TRUE(nlohmann::json::accept(dump)) << dump;
    const nlohmann::json lost = nlohmann::json::parse(dump)["objects"][1];
    EXPECT_EQ(lost["path"], "Canvas/Lost");
    EXPECT_TRUE(lost["scale"][0].is_null()) << lost;
    EXPECT_TRUE(lost["scale"][1].is_number()) << lost;
}

// Each option is looked for together with its value's placeholder, so rewording a placeholder in
// the help breaks this test too.
TEST(Program, HelpListsTheAutomationOptions) {
    const auto run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--frames N", "--screenshot PATH", "--input FILE", "--dump PATH", "--data-dir DIR"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

} // namespace
