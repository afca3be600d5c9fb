// The menu as a phone's browser has it: the small "Pasang di hape" button where the device
// offers to install the game (the one-line tip on an iPhone), a chapter tapped before the
// levels' files came waiting on the menu, and the files the page loads before the menu.

#include "engine/Engine.h"
#include "game/progression/Persistence.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"
#include "tools/web-menu-files/MenuFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using harness::GameHarness;
using platform::InstallOffer;
using Wobblewit::Persistence;

namespace {

const std::string kPasang = "Canvas/MenuUtama/Pasang";
const std::string kTip = "Canvas/MenuUtama/PasangTip";

class MenuOnThePage : public harness::FreshLaunchTest {
  protected:
    void OpenMenu(InstallOffer offer) {
        h.platform().system.offer = offer;
        h.Load("Menu");
        h.Frames(1);
    }
    int Bubbles() { return h.CountSoundsStartingWith("bubble"); }

    GameHarness h;
};

TEST_F(MenuOnThePage, TheMainScreenShowsWhatTheDeviceOffersToInstallTheGame) {
    struct Case {
        InstallOffer offer;
        bool button, tip;
    };
    for (const Case& c :
         {Case{InstallOffer::None, false, false}, Case{InstallOffer::Prompt, true, false},
          Case{InstallOffer::HomeScreenTip, false, true}}) {
        SCOPED_TRACE("offer " + std::to_string(static_cast<int>(c.offer)));
        OpenMenu(c.offer);
        EXPECT_EQ(h.IsActive(kPasang), c.button);
        EXPECT_EQ(h.IsActive(kTip), c.tip);
    }
    EXPECT_NE(h.TextOf(kTip).find("\"Tambah ke Layar Utama\""), std::string::npos);
}

// A browser decides late whether it offers installing, and offers nothing once installed.
TEST_F(MenuOnThePage, TheInstallButtonComesWithTheOfferAsksOnATapAndGoesOnceInstalled) {
    OpenMenu(InstallOffer::None);
    EXPECT_FALSE(h.IsActive(kPasang));
    h.platform().system.offer = InstallOffer::Prompt;
    h.Frames(1);
    ASSERT_TRUE(h.IsActive(kPasang));
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(kPasang));
    EXPECT_EQ(h.platform().system.installPrompts, 1);
    EXPECT_EQ(Bubbles(), 1);
    h.platform().system.offer = InstallOffer::None;
    h.Frames(1);
    EXPECT_FALSE(h.IsActive(kPasang));
    EXPECT_TRUE(h.IsActive("Canvas/MenuUtama/Mainkan"));
}

// The page is still fetching the levels' pictures and sounds: the chapter starts once they
// are all here, and until then the menu goes on as it was.
TEST_F(MenuOnThePage, AChapterTappedBeforeTheLevelsCameStartsWhenTheyHaveCome) {
    h.platform().system.scenesNotReady = {"Main"};
    OpenMenu(InstallOffer::None);
    ASSERT_TRUE(h.Tap("Canvas/MenuUtama/Mainkan"));
    ASSERT_TRUE(h.Tap("Canvas/PilihBab/Chapters/Bab1"));
    h.Seconds(1);
    EXPECT_EQ(h.scene().name(), "Menu");
    EXPECT_TRUE(h.IsActive("Canvas/PilihBab"));
    h.platform().system.scenesNotReady.clear();
    h.Frames(2);
    ASSERT_EQ(h.scene().name(), "Main");
    EXPECT_TRUE(h.IsActive("Canvas/Levels/Pencet Sembarang"));
}

// What the menu draws in any of its states (chapters locked and open, the sound off, the
// adverts and the install offers shown) and plays goes before the menu; a level's does not.
TEST(MenuFiles, NameWhatEveryScreenOfTheMenuDrawsAndPlaysAndNoLevelsFiles) {
    const std::set<std::string> stems{"1f914", "1f512", "1f507", "1f6cd-fe0f",
                                      "1f4f2", "1f4fa", "1f41d", "2615"};
    const std::set<std::string> files = Wobblewit::WebMenuFiles::Collect(stems);
    for (const char* needed : {"emoji/1f914.png", "emoji/1f512.png", "emoji/1f507.png",
                               "emoji/1f6cd-fe0f.png", "emoji/1f4f2.png", "emoji/1f4fa.png",
                               "sounds/music_menu.ogg", "sounds/bubble1.ogg", "sounds/bubble6.ogg"})
        EXPECT_TRUE(files.count(needed)) << needed;
    for (const char* levels : {"emoji/1f41d.png", "emoji/2615.png", "sounds/music_main.ogg"})
        EXPECT_FALSE(files.count(levels)) << levels;
    EXPECT_EQ(Persistence::babOpened.Value(), 1) << "the walk leaves the game's values alone";
}

} // namespace
