// Level 61, "Tamat": reached from level 60 it unlocks the fourth chapter, takes the game
// screen away, and its one button leads back to the menu; the chapter and the hints left are
// still there after a restart of the app.

#include "RelaunchFixture.h"
#include "engine/ui/Button.h"
#include "game/gamescreen/UIPresenters.h"

namespace levels_test {
namespace {

constexpr int kTamat = 61;
const std::string kMenuButton = In(kTamat, "Tamat/BackToMenuButton");

class Tamat : public RelaunchTest {
  protected:
    /// Level 60 won and continued, as the player does: the success panel's "Lanjut". On the
    /// way the player may read level 60's hint.
    harness::GameHarness& ReachTheEnding(bool readTheHint = false) {
        harness::GameHarness& game = LaunchAt(60);
        if (readTheHint) {
            EXPECT_TRUE(game.Tap(kView + "BottomBar/BantuanButton"));
            EXPECT_TRUE(game.Tap(kView + "Bantuan/Panel/Sip"));
        }
        UIPresenters::Instance()->ShowWin(false);
        EXPECT_TRUE(game.Until([&] { return game.IsActive(kView + "Win"); }, 1.5));
        EXPECT_TRUE(game.Tap(kView + "Win/Panel/Lanjut"));
        game.ClearSounds();
        return game;
    }
};

TEST_F(Tamat, TheEndingHidesTheGameScreenAndUnlocksTheFourthChapter) {
    device.SaveInt(Persistence::babOpenedKey, 3);
    harness::GameHarness& game = ReachTheEnding();
    EXPECT_EQ(LevelManager::Instance()->currentLevel.Value(), kTamat);
    EXPECT_TRUE(game.IsActive(LevelPath(kTamat)));
    EXPECT_FALSE(game.IsActive("Canvas/UIView")) << "no hint, pause or hearts at the end";
    EXPECT_FALSE(game.IsActive(kView + "BottomBar/BantuanButton"));
    EXPECT_EQ(Persistence::babOpened.Value(), 4);
    EXPECT_EQ(Stored(Persistence::babOpenedKey), 4);
    EXPECT_TRUE(game.IsActive(kMenuButton));
}

TEST_F(Tamat, NothingButTheButtonReactsAndTheEndingStays) {
    harness::GameHarness& game = LaunchAt(kTamat);
    EXPECT_FALSE(game.IsActive("Canvas/UIView"));
    for (const harness::Vec2 at : {harness::Vec2{440, 840}, {-430, -760}, {0, 300}, {0, -170}})
        game.TapCanvas(at);
    game.Seconds(10);
    EXPECT_EQ(game.CountSound("true"), 0);
    EXPECT_EQ(game.CountSound("false"), 0);
    EXPECT_EQ(LevelManager::Instance()->currentLevel.Value(), kTamat);
    EXPECT_EQ(LevelManager::Instance()->health, 3);
    EXPECT_FALSE(OnMenu());
}

// The party moves in steps of two frames: a frame between them shows what is on the screen,
// which the renderer does not draw again. Every piece keeps falling, and the paper that falls
// out at the bottom comes back in at the top.
TEST_F(Tamat, TheConfettiFallsInStepsOfTwoFramesAndComesBackAtTheTop) {
    harness::GameHarness& game = LaunchAt(kTamat);
    const std::string piece = In(kTamat, "Tamat/Confetti/Kertas");
    auto height = [&](int i) {
        return game.Get(piece + std::to_string(i)).transform().AnchoredPosition().y;
    };
    int still = 0, moved = 0, cameBack = 0;
    float before = height(1);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        game.Frames(1);
        const float now = height(1);
        if (now == before) ++still;
        else if (now < before) ++moved;
        else ++cameBack;
        before = now;
    }
    EXPECT_EQ(still, moved + cameBack) << "one frame still, one frame moved";
    EXPECT_GE(cameBack, 1) << "the piece fell out at the bottom and came back in at the top";
    for (int i = 1; i <= 56; ++i)
        EXPECT_TRUE(game.IsActive(piece + std::to_string(i))) << "piece " << i;
}

TEST_F(Tamat, TheButtonGoesToTheMenuAndTheFourthChapterSurvivesARestart) {
    harness::GameHarness& game = ReachTheEnding(true);
    ASSERT_TRUE(game.Tap(kMenuButton));
    game.Frames(1);
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(game.CountSound("true"), 0);
    EXPECT_EQ(Persistence::babOpened.Value(), 4);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);

    LaunchMenu();
    EXPECT_EQ(Persistence::babOpened.Value(), 4);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);
    EXPECT_EQ(Stored(Persistence::babOpenedKey), 4);
    EXPECT_EQ(Stored(Persistence::bantuanKey), 2);
    ASSERT_TRUE(app->Tap("Canvas/MenuUtama/Mainkan"));
    EXPECT_TRUE(app->IsActive("Canvas/PilihBab"));
}

// A player who chose English reads the ending in English, and its button still goes home.
TEST_F(Tamat, InEnglishTheEndingSpeaksEnglishAndItsButtonStillGoesToTheMenu) {
    device.SaveInt(Persistence::languageKey, static_cast<int>(Language::English));
    harness::GameHarness& game = ReachTheEnding();
    EXPECT_EQ(game.TextOf(In(kTamat, "Tamat/Pita/Text")), "THE END!");
    EXPECT_EQ(game.TextOf(In(kTamat, "Tamat/Pesan/Selamat")), "congrats, you made it!");
    EXPECT_NE(game.TextOf(In(kTamat, "Tamat/Pesan/Isi")).find("all 60 levels"), std::string::npos);
    EXPECT_EQ(game.TextOf(kMenuButton + "/Text"), "back to menu");
    ASSERT_TRUE(game.Tap(kMenuButton));
    game.Frames(1);
    EXPECT_TRUE(OnMenu());
}

} // namespace
} // namespace levels_test
