// The whole game played in the real program through its real input path (--input), the
// way a player goes through it: from the menu, every level by its intended answer, chapter
// after chapter to the ending, with the progress kept in the data folder between launches.
//
// The runs take `--ads never`: an interstitial takes the whole screen and every tap until it
// is closed, and whether one comes after a "Lanjut" depends on when the last one was shown
// (at most one every 180 s of the whole run), while each level's answer is written for a
// level that starts with nothing over it. The adverts have their own tests (tests/ads).

#include "Playthrough.h"

#include "RunProgram.h"
#include "support/SaveFile.h"

#include <gtest/gtest.h>

namespace {

using apptest::Playthrough;
using apptest::ReadFile;
using apptest::ScratchDir;

/// An hour of play at most; the file's own "quit" ends the run long before.
constexpr const char* kFrameBound = "216000";
/// A small portrait window: the layout of a phone, drawn in a fraction of the time.
constexpr const char* kWindow = "135x240";

class PlaythroughRun : public ::testing::Test {
  protected:
    /// Plays the file in the real program on the test's data folder; returns the dump.
    std::string Play(Playthrough& play, const std::string& name) {
        play.Quit();
        for (const std::string& problem : play.problems())
            ADD_FAILURE() << problem;
        const std::string input = dir / (name + ".txt"), dump = dir / (name + ".json");
        apptest::WriteFile(input, play.text());
        const auto run =
            apptest::RunGame({"--input", input, "--dump", dump, "--data-dir", data, "--frames",
                              kFrameBound, "--size", kWindow, "--ads", "never", "--mute"});
        output = run.output;
        EXPECT_EQ(run.exitCode, 0) << output;
        for (const std::string& problem : play.CheckAgainstLog(output))
            ADD_FAILURE() << name << ": " << problem;
        return ReadFile(dump);
    }
    static bool OnScene(const std::string& dump, const std::string& scene) {
        return dump.rfind("{\"scene\": \"" + scene + "\"", 0) == 0;
    }
    static bool Active(const std::string& dump, const std::string& path) {
        return apptest::DumpLine(dump, path).find("\"active\": true") != std::string::npos;
    }
    int LinesSaying(const std::string& text) const {
        int n = 0;
        for (size_t at = output.find("[wobblewit] " + text + "\n"); at != std::string::npos;
             at = output.find("[wobblewit] " + text + "\n", at + 1))
            ++n;
        return n;
    }

    ScratchDir dir;
    const std::string data = dir / "data";
    std::string output;
};

TEST_F(PlaythroughRun, AFreshGameGoesThroughAllThreeChaptersToTheEndAndKeepsTheUnlocks) {
    Playthrough whole;
    whole.ChooseChapter(1);
    whole.SolveLevels(1, 61);
    const std::string end = Play(whole, "whole-game");
    EXPECT_TRUE(OnScene(end, "Menu")) << "the ending leads back to the menu";
    EXPECT_EQ(LinesSaying("33333"), 3) << "chapters 2, 3 and the ending were unlocked";
    for (const char* chapter : {"2", "3", "4"})
        EXPECT_EQ(LinesSaying(chapter), 1) << "the unlock of " << chapter << " is logged";
    const savefile::SaveFileState saved = savefile::ReadSaveFile(data);
    EXPECT_EQ(saved.integrity, "ok");
    EXPECT_EQ(saved.Get(savefile::kBabOpenedKey), 4);
    EXPECT_EQ(saved.Get(savefile::kBantuanKey), 3) << "no hint was used";

    // A second launch on the same folder: chapter 2 can be chosen straight away.
    Playthrough again;
    again.ChooseChapter(2);
    again.SolveLevels(21, 40);
    const std::string after = Play(again, "chapter-two-again");
    ASSERT_TRUE(OnScene(after, "Main"));
    EXPECT_TRUE(Active(after, "Canvas/Levels/Soal Cerita Amir")) << "level 41 is on";
    EXPECT_EQ(LinesSaying("33333"), 0) << "nothing new to unlock";
    EXPECT_EQ(savefile::ReadSaveFile(data).Get(savefile::kBabOpenedKey), 4);
}

// An English-speaking player: the menu switched to English, the whole game played by the
// English answers, then, on the next launch, the menu back to Indonesian with nothing lost.
TEST_F(PlaythroughRun, AnEnglishPlayerFinishesTheGameAndSwitchesBackWithNothingLost) {
    Playthrough whole(Wobblewit::Language::English);
    whole.Step("wait 0.5");
    whole.Step("tap Canvas/MenuUtama/Bahasa");
    whole.ChooseChapter(1);
    whole.SolveLevels(1, 61);
    const std::string end = Play(whole, "whole-game-in-english");
    EXPECT_TRUE(OnScene(end, "Menu")) << "the ending leads back to the menu";
    EXPECT_NE(apptest::DumpLine(end, "Canvas/MenuUtama/Mainkan/Text").find("\"PLAY\""),
              std::string::npos)
        << apptest::DumpLine(end, "Canvas/MenuUtama/Mainkan/Text");
    savefile::SaveFileState saved = savefile::ReadSaveFile(data);
    EXPECT_EQ(saved.Get(savefile::kBabOpenedKey), 4);
    EXPECT_EQ(saved.Get(savefile::kLanguageKey), 1) << "English is kept";

    // The next launch speaks English at once; the player switches back.
    Playthrough back;
    back.Step("wait 0.5");
    back.Step("tap Canvas/MenuUtama/Bahasa");
    back.ChooseChapter(3);
    const std::string after = Play(back, "back-to-indonesian");
    ASSERT_TRUE(OnScene(after, "Main"));
    EXPECT_TRUE(Active(after, "Canvas/Levels/Soal Cerita Amir")) << "chapter 3 is still open";
    EXPECT_NE(apptest::DumpLine(after, "Canvas/UIView/Pause/Panel/Title").find("Jeda Dulu"),
              std::string::npos)
        << apptest::DumpLine(after, "Canvas/UIView/Pause/Panel/Title");
    saved = savefile::ReadSaveFile(data);
    EXPECT_EQ(saved.integrity, "ok");
    EXPECT_EQ(saved.Get(savefile::kBabOpenedKey), 4);
    EXPECT_EQ(saved.Get(savefile::kBantuanKey), 3);
    EXPECT_EQ(saved.Get(savefile::kLanguageKey), 0) << "Indonesian is kept";
}

TEST_F(PlaythroughRun, LosingEveryLifeInChapterTwoStartsTheRunAgainAtLevel21) {
    savefile::PrepareSaveFile(data, 2, 3);
    Playthrough play;
    play.ChooseChapter(2);
    play.SolveLevels(21, 26);
    for (int miss = 0; miss < 3; ++miss)
        play.Miss(27);
    play.Step("wait 1");
    play.Step("tap Canvas/UIView/Lose/Panel/Ulang");
    // The run starts again at the chapter's first level, and goes on from there.
    play.Solve(21);
    const std::string end = Play(play, "lose-in-chapter-two");
    ASSERT_TRUE(OnScene(end, "Main"));
    EXPECT_TRUE(Active(end, "Canvas/Levels/Pencet Blank")) << "level 22 after level 21 again";
    EXPECT_FALSE(Active(end, "Canvas/Levels/D Dengan A"));
    EXPECT_FALSE(Active(end, "Canvas/UIView/Lose"));
    for (const char* heart : {"Canvas/UIView/TopBar/Heart0", "Canvas/UIView/TopBar/Heart1",
                              "Canvas/UIView/TopBar/Heart2"})
        EXPECT_NE(apptest::DumpLine(end, heart).find("\"color\": [255,255,255,255]"),
                  std::string::npos)
            << "three lives again: " << apptest::DumpLine(end, heart);
    EXPECT_EQ(savefile::ReadSaveFile(data).Get(savefile::kBabOpenedKey), 2);
}

} // namespace
