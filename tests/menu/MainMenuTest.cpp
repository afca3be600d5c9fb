/*
 * Loads the menu scene in a GameHarness, taps its objects by path and checks what is then shown,
 * heard, stored or opened. The fixture MainMenuTest owns the harness and the lookup helpers; the
 * parameterised fixtures derive from it and add a row type, so their tests differ in data only.
 * Progress and the sound setting live in static Persistence values shared by the tests, so they
 * are reset around each one. Whatever the menu should find from earlier has to be set before
 * OpenMenu loads the scene.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Links.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/widgets/ChangingImages.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using harness::GameHarness;
using Wobblewit::Links;
using Wobblewit::Persistence;

namespace {

const std::string kMain = "Canvas/MenuUtama";
const std::string kChapters = "Canvas/PilihBab";
// Built from kChapters, so it must stay below it: globals of one file are initialised in the order
// they are defined.
const std::string kCards = kChapters + "/Chapters";
const std::string kChannels = "Canvas/ChannelYoutube";
const std::string kCredits = "Canvas/Credit";
// Compared for exact equality with a card's colour, so a new tint for locked cards has to be
// entered here too.
constexpr base::Color kDimmed{255, 255, 255, 100};

class MainMenuTest : public ::testing::Test {
  protected:
    // The harness is a member, so it is built before this reset and destroyed after the one in
    // TearDown.
    void SetUp() override { Persistence::ResetForTests(); }
    void TearDown() override { Persistence::ResetForTests(); }

    /// Starts the app on the menu, with a chapter stored from an earlier run if given.
    void OpenMenu(std::optional<int> storedBabOpened = {}) {
        // Stored before the scene loads, so the game meets it as an earlier run's value. The
        // optional keeps a stored 0, the damaged save, apart from nothing stored, the first
        // launch.
        if (storedBabOpened)
            h.platform().storage.values[Persistence::babOpenedKey] = *storedBabOpened;
        h.Load("Menu");
        h.Frames(1);
    }

    /// The keys of the screens shown, joined; exactly one is expected.
    std::string Shown() {
        // Two screens active at once give a text such as "Canvas/MenuUtama+Canvas/Credit" and none
        // gives an empty one, so comparing with a single path also proves the others are hidden.
        std::string shown;
        for (const std::string& screen : {kMain, kChapters, kChannels, kCredits})
            if (h.IsActive(screen)) shown += (shown.empty() ? "" : "+") + screen;
        return shown;
    }

    // Matches by prefix because the tap sound has numbered variants. The count runs from the start
    // of the test or the last ClearSounds.
    int Taps() const { return h.CountSoundsStartingWith("bubble"); }

    // Reads the flag without tapping, so asking changes nothing. The path must name an object that
    // has a Button.
    bool Accepts(const std::string& path) {
        return h.Get(path).GetComponent<engine::Button>()->interactable();
    }

    std::string SoundIcon() {
        return h.Get(kMain + "/Sound/Icon").GetComponent<engine::Image>()->sprite.key;
    }

    GameHarness h;
};

// ---------------------------------------------------------------- chapter gating

enum class Look { Open, Locked, Hidden };

// One stored chapter and what the chapter screen shows for it; chapters[0] is chapter 1.
struct GatingCase {
    int babOpened;
    std::array<Look, 3> chapters;
    bool notice;
    bool advert;
};

// Found by GoogleTest through the argument's type, so a failure names the stored chapter instead
// of dumping the struct's bytes.
void PrintTo(const GatingCase& c, std::ostream* os) {
    *os << "babOpened " << c.babOpened;
}

class ChapterGatingTest : public MainMenuTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(ChapterGatingTest, ChapterScreenFollowsTheUnlockedChapter) {
    const GatingCase& c = GetParam();
    OpenMenu(c.babOpened);
    ASSERT_TRUE(h.Tap(kMain + "/Mainkan"));
    ASSERT_EQ(Shown(), kChapters);
    EXPECT_EQ(h.IsActive(kChapters + "/TungguUpdate"), c.notice);
    EXPECT_EQ(h.IsActive(kChapters + "/Tip"), !c.notice) << "a tip where the notice is not";
    EXPECT_EQ(h.IsActive(kChapters + "/Iklan"), c.advert);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("chapter " + std::to_string(n));
        const std::string path = kCards + "/Bab" + std::to_string(n);
        const Look look = c.chapters[n - 1];
        // Stops the test on a mismatch, since the checks below read the card as the look promises
        // it.
        ASSERT_EQ(h.IsActive(path), look != Look::Hidden);
        if (look == Look::Hidden) continue;
        EXPECT_EQ(Accepts(path), look == Look::Open);
        // Holds both ways: a locked card must be dimmed and an open one must not be.
        EXPECT_EQ(h.ColorOf(path) == kDimmed, look == Look::Locked);
        // the card tells what is known of the player's progress, a locked one why
        EXPECT_EQ(h.IsActive(path + "/Gembok"), look == Look::Locked);
        // A locked card names the chapter before it: with babOpened 2, card 3 asks for Bab 2. An
        // open card counts as finished only below babOpened, so at 3 the third still invites to
        // play, while at 4 all three are finished.
        const std::string status = h.TextOf(path + "/Status");
        if (look == Look::Locked)
            EXPECT_EQ(status, "🔒 selesaikan Bab " + std::to_string(n - 1) + " dulu");
        else
            EXPECT_EQ(status, n < c.babOpened ? "✅ sudah selesai" : "▶️ ayo main!");
        if (look != Look::Locked) continue;
        // a locked chapter takes the tap and does nothing with it
        h.ClearSounds();
        h.Tap(path);
        // Gives a scene change time to happen, had the tap wrongly asked for one.
        h.Frames(2);
        EXPECT_EQ(h.scene().name(), "Menu");
        EXPECT_EQ(Taps(), 0);
        // Still the value from the reset; locked cards are chapter 2 or 3, so a choice that got
        // through would show here.
        EXPECT_EQ(Persistence::currentBab, 1);
    }
}

constexpr auto O = Look::Open;
constexpr auto L = Look::Locked;
constexpr auto H = Look::Hidden;

// The chapter after the unlocked one is locked and any later one hidden, so 1 gives open, locked,
// hidden. The advert starts at 2 and the notice at 3. Test names come from babOpened, so each
// value may appear in one row only.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, ChapterGatingTest,
    ::testing::Values(GatingCase{1, {O, L, H}, false, false}, GatingCase{2, {O, O, L}, false, true},
                      GatingCase{3, {O, O, O}, true, true},
                      // the game finished: the scene's own state, every chapter and the notice
                      GatingCase{4, {O, O, O}, true, true},
                      // a damaged save below chapter 1 offers chapter 1 only
                      GatingCase{0, {O, L, H}, false, false}),
    [](const auto& p) { return "BabOpened" + std::to_string(p.param.babOpened); });

TEST_F(MainMenuTest, FirstLaunchWithNothingStoredOffersChapterOneOnly) {
    OpenMenu();
    h.Tap(kMain + "/Mainkan");
    EXPECT_TRUE(Accepts(kCards + "/Bab1"));
    EXPECT_FALSE(Accepts(kCards + "/Bab2"));
    EXPECT_FALSE(h.IsActive(kCards + "/Bab3"));
    // The test stored nothing, so this 1 was written by the game itself.
    EXPECT_EQ(h.platform().storage.values[Persistence::babOpenedKey], 1);
}

// ---------------------------------------------------------------- entering a chapter

class ChapterStartTest : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterStartTest, ChapterButtonStartsPlayAtTheChaptersFirstLevel) {
    const int chapter = GetParam();
    // Chapter 3 unlocked leaves every card open, so each parameter can be tapped.
    OpenMenu(3);
    h.Tap(kMain + "/Mainkan");
    h.ClearSounds();
    h.Tap(kCards + "/Bab" + std::to_string(chapter));
    EXPECT_EQ(Taps(), 1);
    ASSERT_EQ(h.scene().name(), "Main");
    h.Frames(1);
    const int first = Wobblewit::FirstLevelOf(chapter);
    EXPECT_EQ(Persistence::currentBab, chapter);
    // Has to stop the test on null, because the next line dereferences the instance.
    ASSERT_NE(Wobblewit::LevelManager::Instance(), nullptr);
    EXPECT_EQ(Wobblewit::LevelManager::Instance()->currentLevel.Value(), first);
    EXPECT_TRUE(h.IsActive("Canvas/Levels/" + std::string(Wobblewit::LevelName(first))));
}

INSTANTIATE_TEST_SUITE_P(MainMenu, ChapterStartTest, ::testing::Values(1, 2, 3),
                         [](const auto& p) { return "Bab" + std::to_string(p.param); });

TEST_F(MainMenuTest, ReturningFromPlayShowsTheMainScreenWithTheNewChapterOpen) {
    OpenMenu();
    h.Tap(kMain + "/Mainkan");
    h.Tap(kCards + "/Bab1");
    h.Frames(1);
    ASSERT_EQ(h.scene().name(), "Main");
    // play through chapter 1; the game scene stores the unlock as it happens
    for (int level = 1; level <= 20; ++level)
        Wobblewit::LevelManager::Instance()->NextLevel();
    // The twenty steps from chapter 1's first level have moved the stored unlock from 1 to 2;
    // without it the menu checks below would mean nothing.
    ASSERT_EQ(h.platform().storage.values[Persistence::babOpenedKey], 2);
    // back through the pause panel's menu button
    ASSERT_TRUE(h.Tap("Canvas/UIView/TopBar/PauseButton"));
    ASSERT_TRUE(h.Tap("Canvas/UIView/Pause/Panel/Balik"));
    h.Frames(1);
    ASSERT_EQ(h.scene().name(), "Menu");
    // Play was entered from the chapter screen, yet the return lands on the main one.
    EXPECT_EQ(Shown(), kMain);
    h.Tap(kMain + "/Mainkan");
    EXPECT_TRUE(Accepts(kCards + "/Bab2"));
    EXPECT_NE(h.ColorOf(kCards + "/Bab2"), kDimmed);
    EXPECT_FALSE(Accepts(kCards + "/Bab3"));
    EXPECT_TRUE(h.IsActive(kChapters + "/Iklan"));
}

// ---------------------------------------------------------------- moving between screens

struct SubScreen {
    // Child name under the main screen, while screen is a full path. It also becomes the test's
    // name, so it must be unique and hold no slash.
    std::string opener;
    std::string screen;
};

void PrintTo(const SubScreen& s, std::ostream* os) {
    *os << s.screen;
}

class SubScreenTest : public MainMenuTest, public ::testing::WithParamInterface<SubScreen> {};

TEST_P(SubScreenTest, OpensWithATapAndBackButtonReturnsWithATap) {
    OpenMenu();
    ASSERT_EQ(Shown(), kMain);
    h.Tap(kMain + "/" + GetParam().opener);
    EXPECT_EQ(Shown(), GetParam().screen);
    EXPECT_EQ(Taps(), 1);
    h.Tap(GetParam().screen + "/Balik");
    EXPECT_EQ(Shown(), kMain);
    // Sounds are not cleared in between, so this is the opening tap plus the one on the back
    // button.
    EXPECT_EQ(Taps(), 2);
}

TEST_P(SubScreenTest, BackKeyReturnsSilentlyThenDoesNothingOnTheMainScreen) {
    OpenMenu();
    h.Tap(kMain + "/" + GetParam().opener);
    h.ClearSounds();
    h.PressBack();
    EXPECT_EQ(Shown(), kMain);
    // Stricter than Taps() being 0: the key may cause no sound of any kind.
    EXPECT_TRUE(h.Sounds().empty());
    h.PressBack();
    h.Frames(2);
    EXPECT_EQ(Shown(), kMain);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_FALSE(h.engine().quitRequested());
    EXPECT_EQ(h.scene().name(), "Menu");
    // the screen opens again as before
    h.Tap(kMain + "/" + GetParam().opener);
    EXPECT_EQ(Shown(), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, SubScreenTest,
                         ::testing::Values(SubScreen{"Mainkan", kChapters},
                                           SubScreen{"Credit", kCredits},
                                           SubScreen{"Youtube", kChannels}),
                         [](const auto& p) { return p.param.opener; });

TEST_F(MainMenuTest, BackKeyOnTheMainScreenDoesNothing) {
    OpenMenu();
    h.PressBack();
    h.Frames(2);
    EXPECT_EQ(Shown(), kMain);
    EXPECT_EQ(Taps(), 0);
    EXPECT_FALSE(h.engine().quitRequested());
}

TEST_F(MainMenuTest, ExitButtonQuitsAfterItsTap) {
    OpenMenu();
    // Checked first, so that the quit seen below is known to come from the tap.
    EXPECT_FALSE(h.engine().quitRequested());
    h.Tap(kMain + "/Keluar");
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_TRUE(h.platform().system.quit);
    EXPECT_EQ(Taps(), 1);
}

// ---------------------------------------------------------------- sound

TEST_F(MainMenuTest, SoundButtonSwapsItsPicturesAtOnceAndPlaysNothing) {
    OpenMenu();
    // Kept by reference across both taps, so the checks see new pictures arrive in the same
    // component.
    auto& cycle = *h.Get(kMain + "/Sound/Icon").GetComponent<Wobblewit::ChangingImages>();
    EXPECT_EQ(SoundIcon(), "emoji:🔊#1");
    EXPECT_EQ(h.platform().audio.Playing(), std::vector<std::string>{"music_menu"});

    h.ClearSounds();
    h.Tap(kMain + "/Sound");
    EXPECT_FALSE(Persistence::soundState.Value());
    // No frame is run after the tap, so a swap that waited for the next turn of the cycle would
    // fail.
    EXPECT_EQ(SoundIcon(), "emoji:🔇#1");
    // All three pictures must change, or the old symbol would come back as the icon cycles.
    EXPECT_EQ(cycle.spr1.key, "emoji:🔇#1");
    EXPECT_EQ(cycle.spr2.key, "emoji:🔇#2");
    EXPECT_EQ(cycle.spr3.key, "emoji:🔇#3");
    EXPECT_TRUE(h.platform().audio.Playing().empty());
    // By now the cycle may be at any of its pictures, so only the start of the key is compared;
    // rfind from position 0 matches nowhere but at the front.
    h.Seconds(0.6);
    EXPECT_EQ(SoundIcon().rfind("emoji:🔇#", 0), 0u);

    h.Tap(kMain + "/Sound");
    EXPECT_TRUE(Persistence::soundState.Value());
    EXPECT_EQ(SoundIcon(), "emoji:🔊#1");
    EXPECT_EQ(cycle.spr3.key, "emoji:🔊#3");
    // Covers both taps, as the sounds were last cleared before the first.
    EXPECT_EQ(Taps(), 0);
    EXPECT_EQ(h.platform().audio.Playing(), std::vector<std::string>{"music_menu"});
}

TEST_F(MainMenuTest, SoundSwitchedOffInTheGameShowsOffInTheMenu) {
    // Set before the menu exists, so the menu has to read the state on opening and cannot rely on
    // hearing it change.
    Persistence::soundState.SetValue(false);
    OpenMenu();
    EXPECT_EQ(SoundIcon(), "emoji:🔇#1");
    EXPECT_TRUE(h.platform().audio.Playing().empty());
}

// ---------------------------------------------------------------- outside links

struct LinkCase {
    std::string opener; ///< the main-screen button that opens the link's screen, if any
    std::string button;
    // Points at the game's own value and is read when the test runs, so a changed link needs no
    // edit here.
    const std::string* url;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.button;
}

class LinkTest : public MainMenuTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, EachLinkButtonOpensItsLinkOnceAfterItsTap) {
    const LinkCase& c = GetParam();
    OpenMenu();
    if (!c.opener.empty()) h.Tap(kMain + "/" + c.opener);
    // Drops the tap that opened the screen, leaving just the link button's to count.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(c.button));
    // Comparing the whole list catches a link opened twice as well as a wrong one.
    EXPECT_EQ(h.Links(), std::vector<std::string>{*c.url});
    EXPECT_EQ(Taps(), 1);
    EXPECT_EQ(h.scene().name(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, LinkTest,
    ::testing::Values(LinkCase{"", kMain + "/Rating", &Links::ratingURL},
                      LinkCase{"", kMain + "/MoreGames", &Links::moreGamesURL},
                      LinkCase{"Youtube", kChannels + "/Gorvish/Tonton", &Links::gorvishYoutubeURL},
                      LinkCase{"Youtube", kChannels + "/Brindle/Tonton", &Links::brindleYoutubeURL},
                      LinkCase{"Credit", kCredits + "/Vesk/Facebook", &Links::gorvishFacebookURL},
                      LinkCase{"Credit", kCredits + "/Vesk/Instagram", &Links::gorvishInstagramURL},
                      LinkCase{"Credit", kCredits + "/Vesk/Youtube", &Links::gorvishYoutubeURL},
                      LinkCase{"Credit", kCredits + "/Quell/Facebook", &Links::brindleFacebookURL},
                      LinkCase{"Credit", kCredits + "/Quell/Instagram",
                               &Links::brindleInstagramURL},
                      LinkCase{"Credit", kCredits + "/Quell/Youtube", &Links::brindleYoutubeURL}),
    [](const auto& p) {
        // Test names cannot hold slashes: "Canvas/MenuUtama/Rating" loses everything up to its
        // first slash, then the remaining one, and becomes "MenuUtamaRating". Keeping the screen
        // in the name tells apart rows that share a link.
        std::string name = p.param.button.substr(p.param.button.find('/') + 1);
        name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
        return name;
    });

TEST_F(MainMenuTest, CreditsNameBothCreators) {
    OpenMenu();
    h.Tap(kMain + "/Credit");
    EXPECT_EQ(h.TextOf(kCredits + "/Vesk/Name"), Links::firstCreatorName);
    EXPECT_EQ(h.TextOf(kCredits + "/Quell/Name"), "quell dunmere");
}

} // namespace
