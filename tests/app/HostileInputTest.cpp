// What a careless or hostile world hands the real program: odd text typed into an answer,
// a missing or spoilt sound or font, a data folder it may not read, an input file that is no
// such thing. Each is said in a clear log line, and play goes on with what is left.
// (Damaged, foreign, held and read-only save files are the store's tests, in
// tests/progression; a bad command line and a bad input line are in ProgramTest.)

#include "RunProgram.h"
#include "platform/sdl/PngFile.h"
#include "support/SaveFile.h"
#include "support/SolutionRows.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using apptest::Count;
namespace fs = std::filesystem;
using apptest::ReadFile;
using apptest::RunGame;
using apptest::ScratchDir;
using apptest::WriteFile;

const std::string kField = "\"Canvas/Levels/Tulis Passwordnya/Play/Jawaban\"";
const std::string kAccept = "\"Canvas/Levels/Tulis Passwordnya/Play/AcceptButton\"";

bool Active(const std::string& dump, const std::string& path) {
    return apptest::DumpLine(dump, path).find("\"active\": true") != std::string::npos;
}

std::string MegabytePaste() {
    std::string paste;
    while (paste.size() < (1u << 20))
        paste += "PassWord🍌Ç\xff ";
    return paste;
}

// A megabyte pasted at once, control characters, emoji joined into one, broken UTF-8: each
// is kept to the box, lower-cased and repaired, and judged like any wrong word; the field
// cleared and the right word typed, the level is won as always.
TEST(HostileInput, OddTextInTheAnswerFieldIsJudgedLikeAnyWordAndPlayGoesOn) {
    ScratchDir dir;
    std::string script = "wait 0.5\ntap " + kField + "\n";
    for (const std::string& odd : {MegabytePaste(),
                                   std::string("a\tb\x01"
                                               "c\x1b[2J\x7f"),
                                   std::string("👨‍👩‍👧🏳️‍🌈 e\xCC\x81"),
                                   std::string("\xED\xA0\x80\xC0\xAF\xC3")})
        script += "type " + odd + "\nwait 0.1\n";
    script += "tap " + kAccept + "\nwait 1\ntap " + kField + "\n";
    for (int i = 0; i < 45; ++i)
        script += "key backspace\n";
    script += "type passwordnya\ntap " + kAccept +
              "\nwait 1.5\n"
              "tap Canvas/UIView/Win/Panel/Lanjut\nwait 0.5\nquit\n";
    WriteFile(dir / "odd.txt", script);

    const auto run = RunGame({"--level", "21", "--input", dir / "odd.txt", "--dump",
                              dir / "dump.json", "--data-dir", dir / "data", "--frames", "3000",
                              "--size", "270x480", "--ads", "never", "--mute"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "step skipped"), 0) << run.output;
    EXPECT_GE(Count(run.output, "bytes of broken text"), 1) << run.output;
    EXPECT_LE(Count(run.output, "bytes of broken text"), 2) << "said as it is typed, not per frame";
    const std::string dump = ReadFile(dir / "dump.json");
    EXPECT_TRUE(Active(dump, "Canvas/Levels/Pencet Blank")) << "level 22 after the right word";
}

// --- assets ------------------------------------------------------------------------------

struct SpoiltAsset {
    const char* name;
    const char* file; ///< under the copy of assets/
    bool remove;      ///< taken out, or filled with garbage
    const char* says; ///< the log line, said once
    friend void PrintTo(const SpoiltAsset& row, std::ostream* os) { *os << row.file; }
};

/// A copy of the game's assets, with the system's fonts in it (the game finds them there
/// first), for the program to use alone (WOBBLEWIT_ASSETS).
void CopyAssets(const fs::path& to) {
    fs::copy(fs::path(WOBBLEWIT_SOURCE_TREE) / "assets", to, fs::copy_options::recursive);
    fs::create_directories(to / "fonts");
    for (const char* font : {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                             "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.otf",
                             "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"})
        if (fs::exists(font)) fs::copy_file(font, to / "fonts" / fs::path(font).filename());
}

class SpoiltAssets : public ::testing::TestWithParam<SpoiltAsset> {};

TEST_P(SpoiltAssets, AreSaidOnceAndLevelOneIsStillWon) {
    const SpoiltAsset& spoilt = GetParam();
    ScratchDir dir;
    const fs::path assets = dir.path() / "assets";
    CopyAssets(assets);
    if (spoilt.remove)
        fs::remove(assets / spoilt.file);
    else
        WriteFile((assets / spoilt.file).string(), std::string(5000, '\x7f') + "bukan suara");

    const auto run =
        RunGame({"--level", "1", "--input", solutions::ScriptPath(1, false), "--dump",
                 dir / "dump.json", "--screenshot", dir / "shot.png", "--data-dir", dir / "data",
                 "--frames", "1200", "--size", "270x480", "--ads", "never"},
                {{"WOBBLEWIT_ASSETS=" + assets.string()}, {}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, spoilt.says), 1) << run.output;
    EXPECT_TRUE(Active(ReadFile(dir / "dump.json"), "Canvas/Levels/Asep Cari Masalah"))
        << "level 2 after level 1's answer\n"
        << run.output;
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << "the last frame was drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpoiltAssets,
    ::testing::Values(
        SpoiltAsset{"MissingEffect", "sounds/true.ogg", true, "audio: no sound \"true\""},
        SpoiltAsset{"GarbageEffect", "sounds/win.ogg", false, "audio: cannot read \"win\""},
        SpoiltAsset{"GarbageMusic", "sounds/music_main.ogg", false,
                    "audio: cannot read \"music_main\""},
        SpoiltAsset{"GarbageTextFont", "fonts/ComicNeue-Bold.otf", false,
                    "fonts: cannot open ComicNeue-Bold.otf"},
        SpoiltAsset{"GarbageEmojiFont", "fonts/NotoColorEmoji.ttf", false,
                    "fonts: no colour emoji font"}),
    [](const auto& row) { return std::string(row.param.name); });

// --- crafted emoji pictures --------------------------------------------------------------

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           BigEndian(Crc32(type + data));
}

/// A hundred bytes of PNG whose header claims 60000 x 60000 colour pixels.
std::string HugeHeader() {
    const std::string ihdr = BigEndian(60000) + BigEndian(60000) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) +
           Chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + Chunk("IEND", "");
}

/// A good PNG, of a size no emoji has.
std::string TallPicture() {
    const fs::path file = fs::temp_directory_path() / ("tall-" + std::to_string(getpid()) + ".png");
    std::string why;
    platform::sdl::WritePngArgb(file.string(), platform::sdl::Pixels(64, 4000, 0xFF3080C0u), why);
    const std::string bytes = ReadFile(file.string());
    fs::remove(file);
    return bytes;
}

std::string CutShort() {
    const std::string whole = TallPicture();
    return whole.substr(0, whole.size() / 2);
}

struct CraftedEmoji {
    const char* name;
    std::string (*bytes)();
    const char* says; ///< why it is not read
    friend void PrintTo(const CraftedEmoji& row, std::ostream* os) { *os << row.name; }
};

class CraftedEmojiPicture : public ::testing::TestWithParam<CraftedEmoji> {};

// The menu's thinking face, from a copy of the assets with painted emoji pictures in which its
// picture is crafted: one line, a box in its place, and the menu goes on.
TEST_P(CraftedEmojiPicture, IsSaidOnceAndABoxIsDrawnInItsPlace) {
    ScratchDir dir;
    const fs::path assets = dir.path() / "assets";
    CopyAssets(assets);
    fs::create_directories(assets / "emoji");
    WriteFile((assets / "emoji/index.txt").string(), "strike 128\n1f914\n");
    WriteFile((assets / "emoji/1f914.png").string(), GetParam().bytes());

    const auto run =
        RunGame({"--frames", "30", "--screenshot", dir / "shot.png", "--dump", dir / "dump.json",
                 "--data-dir", dir / "data", "--size", "270x480", "--mute"},
                {{"WOBBLEWIT_ASSETS=" + assets.string()}, {}});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "emoji: cannot read"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "1f914.png"), 1) << run.output;
    EXPECT_EQ(Count(run.output, GetParam().says), 1) << run.output;
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << "the frame was drawn";
    EXPECT_EQ(ReadFile(dir / "dump.json").rfind("{\"scene\": \"Menu\"", 0), 0u) << "the menu is up";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CraftedEmojiPicture,
                         ::testing::Values(
                             // refused for the size it claims, before anything is made for it
                             CraftedEmoji{"HugeHeader", &HugeHeader, "it says it is 60000 x 60000"},
                             CraftedEmoji{"TallerThanAnyEmoji", &TallPicture, "64 x 4000"},
                             CraftedEmoji{"CutShort", &CutShort, "a box is drawn in its place"}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- the data folder and the input file -------------------------------------------------

// The player may not even look into the folder: play starts from the defaults, says that
// progress lasts for this session only, and the save inside is left as it was.
TEST(HostileInput, ADataFolderThatCannotBeReadLeavesItsSaveAloneAndPlayGoesOn) {
    ScratchDir dir;
    const std::string data = dir / "data";
    savefile::PrepareSaveFile(data, 3, 2);
    chmod(dir.path().c_str(), 0777); // the dump is written here by the player
    chmod(data.c_str(), 0);
    // As root, who may read anything, the player is another user.
    apptest::Launch player;
    if (geteuid() == 0)
        player.before = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    const auto run = RunGame({"--frames", "30", "--data-dir", data, "--dump", dir / "dump.json",
                              "--size", "270x480", "--mute"},
                             player);
    chmod(data.c_str(), 0700);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "progress made now cannot be stored"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "damaged"), 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "dump.json").rfind("{\"scene\": \"Menu\"", 0), 0u) << "the menu is up";
    const savefile::SaveFileState saved = savefile::ReadSaveFile(data);
    EXPECT_EQ(saved.Get(savefile::kBabOpenedKey), 3);
    EXPECT_EQ(saved.Get(savefile::kBantuanKey), 2);
}

// A picture or any other file given as the input file is refused in a few lines, not one
// line for each of its thousands.
TEST(HostileInput, AnInputFileThatIsNoSuchThingIsRefusedInAFewLines) {
    ScratchDir dir;
    std::string noise;
    for (unsigned i = 0; i < 300000; ++i)
        noise += static_cast<char>((i * 2654435761u) >> 24);
    WriteFile(dir / "noise.bin", noise);
    const auto run =
        RunGame({"--frames", "3", "--data-dir", dir / "data", "--input", dir / "noise.bin"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Count(run.output, "more lines cannot be read"), 1) << run.output.substr(0, 2000);
    EXPECT_LT(run.output.size(), 4000u) << "a flood of lines";
}

} // namespace
