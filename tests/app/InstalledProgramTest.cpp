// The program as the package installs it (games/wobblewit, its files in share/games/wobblewit/)
// takes its files from where it is installed, never from the source tree it was built from;
// the environment still names others, and the player's progress stays in the player's folder.

#include "RunProgram.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using apptest::RunCopy;
using apptest::ScratchDir;

/// The program and its sounds laid out under DIR/usr as the package lays them out.
class InstalledCopy {
  public:
    InstalledCopy() {
        fs::create_directories(dir_ / "usr/games");
        fs::create_directories(data() + "pictures");
        fs::copy(fs::path(WOBBLEWIT_SOURCE_TREE) / "assets/sounds", data() + "sounds");
        // A hard link where it can be (the copy is made beside the program, on its own file
        // system, so it can): /proc/self/exe names the link, as it names a copy.
        std::error_code ec;
        fs::create_hard_link(WOBBLEWIT_APP, program(), ec);
        if (ec) fs::copy_file(WOBBLEWIT_APP, program());
    }
    std::string program() const { return dir_ / "usr/games/wobblewit"; }
    std::string data() const { return dir_ / "usr/share/games/wobblewit/"; }
    std::string operator/(const std::string& name) const { return dir_ / name; }

  private:
    ScratchDir dir_{fs::path(WOBBLEWIT_APP).parent_path()};
};

TEST(InstalledProgram, TakesItsFilesFromWhereItIsInstalledUnlessTheEnvironmentNamesOthers) {
    const InstalledCopy installed;
    fs::create_directories(installed / "other/sounds");
    fs::create_directories(installed / "other-pictures");
    struct Case {
        std::vector<std::string> env;
        std::string line;
    };
    const std::string pictures = "; first screens' pictures from ";
    for (const Case& c : {
             Case{{},
                  "assets: from " + installed.data() + pictures + installed.data() + "pictures"},
             Case{{"WOBBLEWIT_ASSETS=" + (installed / "other")},
                  "assets: from " + (installed / "other") + "/" + pictures + installed.data() +
                      "pictures"},
             Case{{"WOBBLEWIT_PICTURES=" + (installed / "other-pictures")},
                  "assets: from " + installed.data() + pictures + (installed / "other-pictures")},
             Case{{"WOBBLEWIT_ASSETS=" + (installed / "none")},
                  "assets: from " + (installed / "none") + "/ (no such folder)"},
         }) {
        const auto run =
            RunCopy(installed.program(), {"--frames", "3", "--data-dir", installed / "player"},
                    {c.env, {}});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[wobblewit] " + c.line), std::string::npos)
            << (c.env.empty() ? "" : c.env[0]) << "\n"
            << run.output;
    }
}

TEST(InstalledProgram, NeverMixesInTheSourceTreesSounds) {
    const InstalledCopy installed;
    fs::remove(installed.data() + "sounds/music_menu.ogg");
    const auto run =
        RunCopy(installed.program(), {"--frames", "30", "--data-dir", installed / "player"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("audio: no sound \"music_menu\""), std::string::npos) << run.output;
    EXPECT_EQ(apptest::Count(run.output, "audio: no sound"), 1) << run.output;
}

TEST(InstalledProgram, KeepsTheProgressInThePlayersDataFolder) {
    const InstalledCopy installed;
    const auto run = RunCopy(installed.program(), {"--frames", "3"},
                             {{"XDG_DATA_HOME=" + (installed / "home")}, {}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string folder = installed / "home/Fernhollow/Wobblewit/";
    EXPECT_NE(run.output.find("data: progress and log in " + folder), std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(folder + "progress.db"));
    EXPECT_TRUE(fs::is_empty(installed.data() + "pictures"))
        << "nothing is written where it is installed";
}

} // namespace
