// One flow per panel of the game screen, played through taps and the back key.

#include "GameScreenFixture.h"
#include "engine/Animator.h"
#include "game/content/HintTable.h"
#include "game/content/Links.h"
#include "game/widgets/ChangingImages.h"

#include <algorithm>

namespace gamescreen_test {
namespace {

// Gives the time of the first play of the clip. A clip that never played records a failure and
// returns -1, so the caller's arithmetic goes on but the test still fails.
double TimeOf(const harness::GameHarness& h, const std::string& clip) {
    for (const auto& played : h.Sounds())
        if (played.clip == clip) return played.time;
    ADD_FAILURE() << clip << " never sounded";
    return -1;
}

// Counts by prefix because one bubble effect plays any of the clips bubble1 to bubble6.
int BubbleCount(const harness::GameHarness& h) {
    return h.CountSoundsStartingWith("bubble");
}

TEST_F(GameScreenTest, WinCoversTheLevelAtOnceAndShowsThePanelLaterThenContinueMovesOn) {
    StartAt(2);
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(RectangleShown());
    ASSERT_TRUE(TapAnswer(true));
    // The cover comes in the same step as the right answer, while the panel itself follows about
    // 0.7 s later. The back key is blocked from this moment.
    EXPECT_TRUE(Shown("WinDelay"));
    EXPECT_FALSE(Shown("Win"));
    EXPECT_FALSE(manager().isAbleBack);

    // Nothing on the level or the bars can be reached while the result is pending.
    EXPECT_FALSE(TapAnswer(false));
    EXPECT_FALSE(Tap("TopBar/PauseButton"));
    h.PressBack();
    // The wrong answer tapped through the cover must not have cost a heart.
    EXPECT_EQ(manager().health, 3);
    EXPECT_FALSE(presenter().pauseState.Value());

    // Reported once right after the win and once more about 0.7 s later, around the time the panel
    // opens. Neither call may start a second sequence, which the single win sound shows.
    presenter().ShowWin(false); // a level that reports its win again
    h.Seconds(0.7);
    presenter().ShowWin(false);
    h.Seconds(0.7);
    EXPECT_EQ(h.CountSound("win"), 1) << "one success sequence per result";
    EXPECT_TRUE(Shown("Win"));
    EXPECT_TRUE(Shown("Win/Panel/CakepArea/Cakep"));
    // The wait is measured between the two sounds, with two frames of slack for the steps in which
    // they are started.
    EXPECT_NEAR(TimeOf(h, "win") - TimeOf(h, "true"), 0.7, 2 * harness::GameHarness::kFrame);
    EXPECT_TRUE(RectangleShown());
    EXPECT_FALSE(BannerShown());
    // With the 1.4 s already run this is 3.9 s after the answer, about 3.2 s after the panel
    // opened, and the banner has come to rest by then.
    h.Seconds(2.5);
    EXPECT_FLOAT_EQ(view().cakepTrf->localPosition.y, -275);

    // Hands the presenter an object to clear away: moving on must both deactivate it and drop the
    // pointer to it.
    presenter().recentGameplay = &h.Get("TestGameplay");
    ASSERT_TRUE(Tap("Win/Panel/Lanjut"));
    EXPECT_EQ(current(), 3);
    EXPECT_TRUE(h.IsActive(LevelPath(3)));
    EXPECT_FALSE(h.IsActive(LevelPath(2)));
    for (const char* hidden : {"Win", "WinDelay", "Win/Panel/CakepArea/Cakep"})
        EXPECT_FALSE(Shown(hidden));
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(RectangleShown());
    EXPECT_TRUE(manager().isAbleBack);
    EXPECT_FALSE(h.IsActive("TestGameplay"));
    EXPECT_FALSE(presenter().recentGameplay);
}

// A short burst as the panel opens, the same at every success; it never stands in the way.
TEST_F(GameScreenTest, TheSuccessPanelOpensWithAShortBurstOfConfetti) {
    // The explicit reference return matters: a plain auto return would copy the list at each call,
    // and flying would pair begin() and end() of different containers.
    auto pieces = [this]() -> const auto& {
        return h.Get(kView + "Win/Confetti").children();
    };
    auto flying = [&] {
        return std::count_if(pieces().begin(), pieces().end(),
                             [](const auto& piece) { return piece->activeInHierarchy(); });
    };
    StartAt(2);
    // The first visit wins level 2 and continues to level 3, where the second visit wins again, so
    // the burst has to start afresh with all its pieces.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("level " + std::to_string(current()));
        ASSERT_TRUE(TapAnswer(true));
        ASSERT_TRUE(h.Until([&] { return Shown("Win"); }, 1));
        ASSERT_GE(pieces().size(), 20u);
        // The cast makes both sides signed, as count_if returns a signed count and size() an
        // unsigned one.
        EXPECT_EQ(flying(), static_cast<long>(pieces().size()));
        const harness::Vec2 start = h.ScreenCenterOf(*pieces().front());
        h.Seconds(0.4);
        EXPECT_GT((h.ScreenCenterOf(*pieces().front()) - start).Length(), 50);
        // Continues only 0.4 s into the burst, while pieces are still in the air, to show that
        // they let the tap through to the button.
        if (visit == 0) {
            ASSERT_TRUE(Tap("Win/Panel/Lanjut")) << "the confetti takes no taps";
            continue;
        }
        // Together with the 0.4 s above this makes the two seconds named in the message.
        h.Seconds(1.6);
        EXPECT_EQ(flying(), 0) << "the burst is over within two seconds";
    }
}

// A level and what its success panel advertises. The button and the link are used only when the
// promotion is not empty.
struct PromotionCase {
    int level;
    std::string promotion; ///< empty: the rectangle banner instead
    std::string button;
    std::string link;
};

TEST_F(GameScreenTest, SuccessPanelShowsThePromotionOfItsLevelOrTheRectangle) {
    const std::vector<PromotionCase> cases = {
        {5, "Iklan/Youtube", "Gorvish", Links::gorvishYoutubeURL},
        {20, "Iklan/Plumcrest", "Main", Links::plumcrestURL},
        {21, "", "", ""},
        {30, "Iklan/Fernhollow", "Main", Links::fernhollowURL},
        {45, "Iklan/Youtube", "Brindle", Links::brindleYoutubeURL},
    };
    for (const PromotionCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartAt(c.level);
        TapAnswer(true);
        // Just past the 0.7 s the cover waits before the panel opens.
        h.Seconds(0.75);
        // Compares every promotion with the row's own, so exactly the named one may show, and none
        // at all in the row for level 21.
        for (const char* promotion :
             {"Iklan/Youtube", "Iklan/Plumcrest", "Iklan/Fernhollow", "Iklan/Dovetide"})
            EXPECT_EQ(Shown(promotion), promotion == c.promotion) << promotion;
        // The rectangle and the bottom banner take turns: a level with a promotion keeps the
        // banner, a level without one swaps it for the rectangle.
        EXPECT_EQ(RectangleShown(), c.promotion.empty());
        EXPECT_EQ(BannerShown(), !c.promotion.empty());
        if (!c.promotion.empty()) {
            // Drops the sounds of the success itself, so that whatever is recorded afterwards
            // comes from the tap on the promotion.
            h.ClearSounds();
            ASSERT_TRUE(Tap(c.promotion + "/" + c.button));
            // Must stop the test when nothing was opened, because back() on an empty list is
            // undefined.
            ASSERT_FALSE(h.Links().empty());
            EXPECT_EQ(h.Links().back(), c.link);
            EXPECT_TRUE(h.Sounds().empty()) << "the promotion links open silently";
        }
        Tap("Win/Panel/Lanjut");
        EXPECT_FALSE(Shown("Iklan/Youtube") || Shown("Iklan/Plumcrest") ||
                     Shown("Iklan/Fernhollow"));
        EXPECT_TRUE(BannerShown());
        EXPECT_FALSE(RectangleShown());
    }
}

// The heart playing its loss is the one whose animator runs and whose cycle stopped.
std::vector<int> LostHearts(harness::GameHarness& h) {
    std::vector<int> lost;
    for (int entry = 0; entry < 3; ++entry) {
        auto& heart = h.Get(kView + "TopBar/Heart" + std::to_string(entry));
        // Looks at the picture cycle alone, so a heart still counts as lost after its animator has
        // stopped: heart 0 is listed again at the second loss, a second after the first.
        if (!heart.GetComponent<ChangingImages>()->enabled()) lost.push_back(entry);
    }
    return lost;
}

TEST_F(GameScreenTest, ThreeLossesDropTheHeartsInOrderAndRetryGivesTheRunBack) {
    StartAt(25);
    TapAnswer(false);
    EXPECT_EQ(LostHearts(h), (std::vector<int>{0}));
    auto& heart0 = h.Get(kView + "TopBar/Heart0");
    EXPECT_TRUE(heart0.GetComponent<engine::Animator>()->enabled());
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("blood"), 1);
    EXPECT_FALSE(heart0.GetComponent<engine::Animator>()->enabled()) << "stopped by its animation";
    // The loss leaves its tint on the heart, which is why the retry further down has to set the
    // colour back to white as well as restart the cycle.
    EXPECT_NE(h.ColorOf(kView + "TopBar/Heart0"), base::Color::White());

    TapAnswer(false);
    EXPECT_EQ(LostHearts(h), (std::vector<int>{0, 1}));
    // Two losses leave the level in play; only the third brings the cover, the same one that a win
    // uses.
    EXPECT_FALSE(Shown("WinDelay"));
    TapAnswer(false);
    EXPECT_EQ(LostHearts(h), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Shown("WinDelay"));
    // The two waits, 0.6 s and then 0.15 s more, bracket the 0.7 s delay: the panel is still
    // absent at 0.6 s and open at 0.75 s.
    h.Seconds(0.6);
    EXPECT_FALSE(Shown("Lose"));
    h.Seconds(0.15);
    EXPECT_TRUE(Shown("Lose"));
    // The back key must not open the pause panel over the lose panel.
    h.PressBack();
    EXPECT_FALSE(presenter().pauseState.Value());

    ASSERT_TRUE(Tap("Lose/Panel/Ulang"));
    EXPECT_FALSE(Shown("Lose"));
    EXPECT_FALSE(Shown("WinDelay"));
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(current(), 21) << "back to the first level of the chapter";
    EXPECT_TRUE(LostHearts(h).empty());
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_EQ(h.ColorOf(kView + "TopBar/Heart" + std::to_string(entry)), base::Color::White());
    EXPECT_TRUE(TapAnswer(false)) << "the level takes taps again";
    // The first loss after a retry takes heart 0 again, so the order starts over along with the
    // health.
    EXPECT_EQ(LostHearts(h), (std::vector<int>{0}));
}

TEST_F(GameScreenTest, EachHintPressCostsOneAndAnEmptyStockAsksForAVideo) {
    StartAt(13);
    EXPECT_EQ(h.TextOf(kView + "BottomBar/BantuanButton/Count"), "3");
    EXPECT_FALSE(Shown("BottomBar/BantuanButton/Video"));
    // Counts the stock that should remain after each press: 2, 1, 0.
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(Tap("BottomBar/BantuanButton"));
        EXPECT_TRUE(Shown("Bantuan"));
        EXPECT_EQ(h.TextOf(kView + "Bantuan/Panel/Text"), HintTable::For(13, false));
        EXPECT_TRUE(presenter().bantuanState.Value());
        // The hint is paid for when the panel opens, before it is closed with its button.
        EXPECT_EQ(Persistence::bantuan.Value(), left);
        h.PressBack();
        EXPECT_FALSE(presenter().pauseState.Value()) << "no pausing under the hint panel";
        ASSERT_TRUE(Tap("Bantuan/Panel/Sip"));
        EXPECT_FALSE(Shown("Bantuan"));
        EXPECT_FALSE(presenter().bantuanState.Value());
        EXPECT_TRUE(manager().isAbleBack);
    }
    EXPECT_FALSE(Shown("BottomBar/BantuanButton/Count"));
    EXPECT_TRUE(Shown("BottomBar/BantuanButton/Video"));
    // At zero the count is hidden rather than rewritten, so it keeps the text of the last hint but
    // one.
    EXPECT_EQ(h.TextOf(kView + "BottomBar/BantuanButton/Count"), "1") << "left as it was";

    RewardedVideo& video = *RewardedVideo::Instance();
    // With an empty stock and no video loaded, the press opens neither the hint nor an advert.
    Tap("BottomBar/BantuanButton");
    EXPECT_FALSE(Shown("Bantuan"));
    EXPECT_FALSE(h.platform().ads.fullScreen()) << "no video is ready";
    // From here adverts can be filled; the video is asked to load again and gets a second to
    // arrive before the next press.
    h.platform().ads.SetFill(platform::ads::AdFill::Always());
    video.Reload();
    h.Seconds(1);
    Tap("BottomBar/BantuanButton");
    EXPECT_EQ(h.platform().ads.fullScreen(), platform::ads::AdKind::RewardedVideo);
    EXPECT_FALSE(Shown("Bantuan"));
    // Opening the video gives nothing yet; the stock changes only with the reward below.
    EXPECT_EQ(Persistence::bantuan.Value(), 0);

    // Calls the reward directly instead of playing the video to its end.
    presenter().FinishedRewardedVideo();
    EXPECT_EQ(h.TextOf(kView + "BottomBar/BantuanButton/Count"), "3");
    EXPECT_TRUE(Shown("BottomBar/BantuanButton/Count"));
    EXPECT_FALSE(Shown("BottomBar/BantuanButton/Video"));
    // Reads the platform's storage and not the value in memory, to show that the refill was
    // written out.
    EXPECT_EQ(h.platform().storage.values[Persistence::bantuanKey], 3);
}

TEST_F(GameScreenTest, PauseOpensByButtonAndBackKeyButNeverDuringAResult) {
    StartAt(2);
    // Clears the sounds of the start, so the one bubble counted below belongs to the pause button.
    h.ClearSounds();
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    EXPECT_EQ(BubbleCount(h), 1);
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_NE(h.TextOf(kView + "Pause/Panel/Keys").find("Spasi : kocok hape"), std::string::npos);
    EXPECT_FALSE(TapAnswer(true)) << "the panel covers the level";
    ASSERT_TRUE(Tap("Pause/Panel/Lanjut"));
    EXPECT_FALSE(Shown("Pause"));

    // The back key works both ways: it opens the pause panel and closes it again.
    h.PressBack();
    EXPECT_TRUE(Shown("Pause"));
    h.PressBack();
    EXPECT_FALSE(Shown("Pause"));

    TapAnswer(true);
    // First pressed while only the cover is up, then again a second later when the success panel
    // has opened.
    h.PressBack();
    EXPECT_FALSE(Shown("Pause"));
    h.Seconds(1);
    h.PressBack();
    EXPECT_FALSE(Shown("Pause")) << "nor under the success panel";

    StartAt(26);
    ASSERT_TRUE(Tap("TopBar/PauseButton"));
    EXPECT_FALSE(Shown("Pause"));
    // On level 26 the press goes to the level, which counts it, and the panel stays shut.
    EXPECT_EQ(h.Get(LevelPath(26)).GetComponent<AnswerLevel>()->pausings, 1);
    h.PressBack();
    EXPECT_FALSE(Shown("Pause"));
}

TEST_F(GameScreenTest, SoundSwitchSilencesEffectsAndStopsOrRestartsTheMusic) {
    StartAt(2);
    auto playing = [this](const std::string& clip) {
        // Kept in a local because begin() and end() must come from one and the same snapshot.
        const auto now = h.platform().audio.Playing();
        return std::find(now.begin(), now.end(), clip) != now.end();
    };
    EXPECT_TRUE(playing("music_main"));
    auto& icon = *h.Get(kView + "BottomBar/SoundButton/Icon").GetComponent<engine::Image>();

    // Not cleared again in this test, so the counts at the end cover both taps on the switch and
    // everything between them.
    h.ClearSounds();
    ASSERT_TRUE(Tap("BottomBar/SoundButton"));
    EXPECT_FALSE(Persistence::soundState.Value());
    EXPECT_FALSE(playing("music_main"));
    EXPECT_EQ(icon.sprite, Art::Emoji("🔇", 1));
    Tap("TopBar/PauseButton");
    // Closes the pause panel just opened; while it is up the answer below could not be tapped.
    h.PressBack();
    TapAnswer(false);
    EXPECT_TRUE(h.Sounds().empty()) << "no effect plays with the sound off";

    Tap("BottomBar/SoundButton");
    EXPECT_TRUE(Persistence::soundState.Value());
    // The music is recorded among the sounds too, and the only start since the clearing is the one
    // made by switching on.
    EXPECT_EQ(h.CountSound("music_main"), 1) << "the music starts again from its beginning";
    EXPECT_TRUE(playing("music_main"));
    EXPECT_EQ(icon.sprite, Art::Emoji("🔊", 1));
    EXPECT_EQ(BubbleCount(h), 0) << "the switch itself plays nothing";
}

} // namespace
} // namespace gamescreen_test
