// The real program, run the way the screenshot tools and a player's scripts run it.

#include "RunProgram.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using apptest::DumpLine;
using apptest::ReadFile;
using apptest::RunGame;
using apptest::ScratchDir;
using apptest::WriteFile;

struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels; ///< ARGB, rows from the top
    Uint32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture LoadPng(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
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
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);
        const std::set<Uint32> colours(shot.pixels.begin(), shot.pixels.end());
        EXPECT_GT(colours.size(), 200u) << "the frame looks blank";
        // The edges of the window show the paper, not the black behind the canvas.
        for (const auto& [x, y] : {std::pair{1, c.height / 2}, std::pair{c.width - 2, 1}}) {
            const Uint32 p = shot.At(x, y);
            EXPECT_GT((p >> 16) & 255, 200u) << "at " << x << "," << y;
            EXPECT_GT(p & 255, 180u) << "at " << x << "," << y;
        }
    }
}

TEST(Program, ReplayedTapsAndAHoldShowInTheDump) {
    ScratchDir dir;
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

TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "a-folder.png");
    std::vector<std::string> paths = {dir / "no-folder/a.png", dir / "a-folder.png"};
    // A full disk, where the machine has the device for it; as root, writing to a missing
    // /dev/full would make a file there instead.
    if (std::filesystem::is_character_file("/dev/full")) paths.push_back("/dev/full");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto run =
            RunGame({"--frames", "2", "--data-dir", dir / "data", "--screenshot", path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("screenshot: cannot write " + path), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("screenshot: wrote"), std::string::npos) << run.output;
    }
}

TEST(Program, HelpListsTheAutomationOptions) {
    const auto run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--frames N", "--screenshot PATH", "--input FILE", "--dump PATH", "--data-dir DIR"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

} // namespace
