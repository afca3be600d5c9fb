// The game screen's panels on the four window shapes players bring (a 9:16 phone, a tall
// 20:9 phone, a 4:3 tablet and a desktop window), with the adverts filling: a win made while
// the pause or hint panel is open is always seen, no advert lies over an open panel's
// buttons, and the praise banner comes to rest clear of the top bar.

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "game/content/LaunchSettings.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/progression/LevelManager.h"
#include "platform/ads/AdLayout.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gamescreen_test {
namespace {

using base::Rect;
using harness::Vec2;
using harness::Vec3;
using namespace Wobblewit;

const std::string kView = "Canvas/UIView/";

struct Window {
    float width, height;
};

void PrintTo(const Window& w, std::ostream* os) {
    *os << w.width << "x" << w.height;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = engine::Intersect(a, b);
    return both.width > 0 && both.height > 0;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + "," +
           std::to_string(int(r.width)) + "," + std::to_string(int(r.height)) + "]";
}

class PanelsOnEveryWindow : public harness::FreshLaunchTest,
                            public ::testing::WithParamInterface<Window> {
  protected:
    PanelsOnEveryWindow() : h({GetParam().width, GetParam().height}) {}

    /// The game scene at `level`, its adverts answered.
    void StartAt(int level) {
        h.platform().ads.SetFill(platform::ads::AdFill::Always());
        LaunchSettings::startLevel = level;
        h.Load("Main");
        h.Seconds(1);
    }

    Vec2 Screen() const { return {GetParam().width, GetParam().height}; }
    bool Shown(const std::string& viewPath) { return h.IsActive(kView + viewPath); }
    int Current() { return LevelManager::Instance()->currentLevel.Value(); }

    Rect RectOf(engine::GameObject& object) {
        return engine::BoundsOf(object.transform().WorldCorners());
    }
    Rect RectOf(const std::string& viewPath) { return RectOf(h.Get(kView + viewPath)); }

    /// The adverts the network shows now, where it draws them.
    std::vector<Rect> AdvertsOnScreen() {
        using platform::AdPosition;
        using platform::AdSize;
        std::vector<Rect> shown;
        for (auto [size, place] : {std::pair{AdSize::Banner, AdPosition::Bottom},
                                   {AdSize::MediumRectangle, AdPosition::Center}})
            if (h.platform().ads.IsBannerOnScreen(size))
                shown.push_back(platform::ads::BannerRect(size, place, Screen()));
        return shown;
    }

    /// Every button of the panels that are open.
    std::vector<engine::GameObject*> OpenPanelButtons() {
        std::vector<engine::GameObject*> buttons;
        for (const char* panel : {"Win", "Lose", "Pause", "Bantuan"})
            if (Shown(panel)) CollectButtons(h.Get(kView + panel), buttons);
        return buttons;
    }

    static void CollectButtons(engine::GameObject& object,
                               std::vector<engine::GameObject*>& found) {
        if (!object.activeInHierarchy()) return;
        if (object.GetComponent<engine::Button>()) found.push_back(&object);
        for (const auto& child : object.children())
            CollectButtons(*child, found);
    }

    /// False, with the reason, when an advert lies over a button of an open panel.
    ::testing::AssertionResult NoAdvertOverAnOpenPanel() {
        for (engine::GameObject* button : OpenPanelButtons())
            for (const Rect& advert : AdvertsOnScreen())
                if (Overlap(RectOf(*button), advert))
                    return ::testing::AssertionFailure()
                           << button->name() << " of an open panel lies under the advert "
                           << Describe(advert) << " at " << h.engine().time() << " s";
        return ::testing::AssertionSuccess();
    }

    /// Continues from the success panel and closes the interstitial that comes with it.
    void Continue() {
        ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
        if (!h.platform().ads.fullScreen()) return;
        ASSERT_TRUE(h.Until([&] { return h.platform().ads.CloseButton(Screen()).has_value(); }, 3));
        ASSERT_TRUE(h.TapAdClose());
        h.Frames(1);
    }

    /// The player sees the button and a tap there reaches it.
    bool OnTop(const std::string& viewPath) { return h.Reaches(h.Get(kView + viewPath)); }

    harness::GameHarness h;
};

// A win that comes while a panel is open: the phone tilted or shaken behind it, or the four
// voices ending behind it.
enum class Move { Pour, Shake, FourVoicesFirst };
enum class Panel { Pause, Hint };

struct WinBehind {
    const char* what;
    int level;
    Panel panel;
    Move move;
};

const WinBehind kWinsBehind[] = {
    {"coffee poured behind the pause panel", 24, Panel::Pause, Move::Pour},
    {"coffee poured behind the hint panel", 24, Panel::Hint, Move::Pour},
    {"voices ending behind the pause panel", 32, Panel::Pause, Move::FourVoicesFirst},
    {"phone shaken behind the hint panel", 52, Panel::Hint, Move::Shake},
    {"phone shaken behind the pause panel", 52, Panel::Pause, Move::Shake},
};

TEST_P(PanelsOnEveryWindow, AWinMadeBehindAnOpenPanelIsSeenAndItsWayOnReached) {
    for (const WinBehind& row : kWinsBehind) {
        SCOPED_TRACE(row.what);
        StartAt(row.level);
        if (row.move == Move::FourVoicesFirst) {
            for (const char* person : {"Kakek", "Adek", "Abang", "Ibu"})
                ASSERT_TRUE(h.Tap(harness::LevelPath(32) + "/Play/Rakyat/" + person));
        }
        const bool pause = row.panel == Panel::Pause;
        ASSERT_TRUE(h.Tap(kView + (pause ? "TopBar/PauseButton" : "BottomBar/BantuanButton")));
        ASSERT_TRUE(Shown(pause ? "Pause" : "Bantuan"));
        if (row.move == Move::Pour) {
            h.SetAcceleration({1.5f, -0.2f, 0});
            h.SetAcceleration({0, -1, 0});
        } else if (row.move == Move::Shake) {
            h.Shake();
        }
        // The first frame with an advert over an open panel's button, as it was then.
        ::testing::AssertionResult noAdvertOver = ::testing::AssertionSuccess();
        EXPECT_TRUE(h.Until(
            [&] {
                if (noAdvertOver) noAdvertOver = NoAdvertOverAnOpenPanel();
                return Shown("Win/Panel/Lanjut");
            },
            3));
        EXPECT_TRUE(noAdvertOver);
        EXPECT_FALSE(Shown("Pause") || Shown("Bantuan")) << "a panel is still over the success";
        EXPECT_FALSE(UIPresenters::Instance()->pauseState.Value());
        EXPECT_FALSE(UIPresenters::Instance()->bantuanState.Value());
        h.PressBack();
        EXPECT_FALSE(Shown("Pause")) << "the back key opens nothing over the success";
        EXPECT_TRUE(OnTop("Win/Panel/Lanjut"));
        EXPECT_TRUE(NoAdvertOverAnOpenPanel());
        Continue();
        EXPECT_EQ(Current(), row.level + 1);
    }
}

TEST_P(PanelsOnEveryWindow, NoAdvertLiesOverTheButtonsOfAnOpenPanel) {
    StartAt(2);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    ASSERT_TRUE(Shown("Pause"));
    EXPECT_TRUE(NoAdvertOverAnOpenPanel());
    ASSERT_TRUE(h.Tap(kView + "Pause/Panel/Lanjut"));

    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    ASSERT_TRUE(Shown("Bantuan"));
    EXPECT_TRUE(NoAdvertOverAnOpenPanel());
    ASSERT_TRUE(h.Tap(kView + "Bantuan/Panel/Sip"));

    ASSERT_TRUE(h.Tap(harness::LevelPath(2) + "/Play/Option2"));
    ASSERT_TRUE(h.Until([&] { return Shown("Win/Panel/Lanjut"); }, 1.5));
    EXPECT_FALSE(AdvertsOnScreen().empty()) << "the centre rectangle came with the success";
    EXPECT_TRUE(NoAdvertOverAnOpenPanel());
    Continue();

    for (int life = 3; life > 0; --life) {
        ASSERT_TRUE(h.Tap(harness::LevelPath(3) + "/Play/Option3"));
        h.Seconds(0.1);
    }
    ASSERT_TRUE(h.Until([&] { return Shown("Lose/Panel/Ulang"); }, 1.5));
    EXPECT_FALSE(AdvertsOnScreen().empty());
    EXPECT_TRUE(NoAdvertOverAnOpenPanel());
}

TEST_P(PanelsOnEveryWindow, ThePraiseBannerRestsClearOfTheTopBar) {
    StartAt(2);
    ASSERT_TRUE(h.Tap(harness::LevelPath(2) + "/Play/Option2"));
    h.Seconds(0.7 + 3.1); // the cover's wait and the banner's whole slide
    const Rect banner = RectOf("Win/Panel/CakepArea/Cakep");
    for (const char* piece :
         {"TopBar/Level", "TopBar/PauseButton", "TopBar/Heart0", "TopBar/Heart1", "TopBar/Heart2"})
        EXPECT_FALSE(Overlap(banner, RectOf(piece)))
            << "the banner " << Describe(banner) << " lies over " << piece << " "
            << Describe(RectOf(piece));
    EXPECT_GE(banner.x, 0);
    EXPECT_LE(banner.x + banner.width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelsOnEveryWindow,
                         ::testing::Values(Window{540, 960}, Window{1080, 2400}, Window{768, 1024},
                                           Window{1280, 720}),
                         [](const auto& p) {
                             return "Size" + std::to_string(int(p.param.width)) + "x" +
                                    std::to_string(int(p.param.height));
                         });

} // namespace
} // namespace gamescreen_test
