// The levels answered by moving the phone: "Tuang Kopi" (24), "Balik Hape" (36) and
// "Kocok Hape" (52), each given the readings around its threshold; and their hints, which on
// a computer name the key that plays the phone's part, as the pause panel lists it, and on a
// phone speak of the phone only.

#include "TapLevelFixture.h"
#include "game/content/HintTable.h"
#include "game/gamescreen/UIPresenters.h"

#include <vector>

namespace levels_test {
namespace {

constexpr int kTuangKopi = 24;
constexpr int kBalikHape = 36;
constexpr int kKocokHape = 52;
// The reading of a phone held upright: gravity points down the screen, along negative y. It is
// past none of the three thresholds.
constexpr harness::Vec3 kUpright{0, -1, 0};

class PhoneMotion : public TapLevelTest {
  protected:
    // The delay object comes on as soon as the level is won, before the success panel, so a short
    // hold is enough to see a win.
    bool WinStarted() { return h.IsActive(kView + "WinDelay"); }
    bool CoffeeShown() { return h.IsActive(In(kTuangKopi, "Play/Gambar/Kopi")); }
    /// Holds the phone still at a reading for a while.
    void Hold(harness::Vec3 g, double seconds = 0.2) {
        // The reading has to be set before time runs, because the level samples it during the
        // frames that follow. It stays in force after the hold until another one replaces it.
        h.SetAcceleration(g);
        h.Seconds(seconds);
    }
};

TEST_F(PhoneMotion, EachLevelWinsJustPastItsThresholdAndNotOnIt) {
    struct Case {
        int level;
        harness::Vec3 reading;
        bool wins;
    };
    // The flip level looks at y alone and wins above 0.9. The shake rows fit a squared length of
    // 5: (2, 0.99, 0) gives 4.98 and fails, (2, 1, 0) gives 5 and wins, and -2.3 on z gives 5.29.
    // The coffee needs x above 1, so a mere tilt of (0.6, -0.8, 0), whose length is 1, does not
    // pour.
    const std::vector<Case> cases{
        {kBalikHape, {0, 0.9f, 0}, false},     {kBalikHape, {0, 0.91f, 0}, true},
        {kBalikHape, {0.5f, 0.5f, 0}, false},  {kKocokHape, {2, 0.99f, 0}, false},
        {kKocokHape, {2, 1, 0}, true},         {kKocokHape, {0, 0, -2.3f}, true},
        {kKocokHape, {0, -1, 0}, false},       {kTuangKopi, {1.0f, -0.2f, 0}, false},
        {kTuangKopi, {1.01f, -0.2f, 0}, true}, {kTuangKopi, {0.6f, -0.8f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at (" + std::to_string(c.reading.x) +
                     ", " + std::to_string(c.reading.y) + ", " + std::to_string(c.reading.z) + ")");
        // The last case's reading would otherwise still be in force and could win the new level on
        // its first frames.
        h.SetAcceleration(kUpright);
        StartAt(c.level);
        Hold(c.reading);
        EXPECT_EQ(WinStarted(), c.wins);
        EXPECT_EQ(h.CountSound("true"), c.wins ? 1 : 0);
        // Only the coffee level has a picture to show and a pouring sound, and both come with the
        // win.
        if (c.level == kTuangKopi) {
            EXPECT_EQ(CoffeeShown(), c.wins);
            EXPECT_EQ(h.CountSound("water"), c.wins ? 1 : 0);
        }
        // A reading that falls short is no mistake and costs nothing.
        EXPECT_EQ(manager().health, 3);
    }
}

TEST_F(PhoneMotion, AWinComesOncePerVisitHoweverThePhoneIsHeld) {
    for (int level : {kTuangKopi, kBalikHape, kKocokHape}) {
        SCOPED_TRACE("level " + std::to_string(level));
        h.SetAcceleration(kUpright);
        StartAt(level);
        // (1.5, 1.5, 1.5) passes all three thresholds at once: x is above 1, y is above 0.9 and
        // the squared length is 6.75. Returning upright in between makes every swing a fresh
        // crossing, so a level that did not remember its win would count three.
        for (int i = 0; i < 3; ++i) {
            Hold({1.5f, 1.5f, 1.5f}, 0.3);
            Hold(kUpright, 0.3);
        }
        EXPECT_EQ(h.CountSound("true"), 1);
        EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Win"); }, 1.5));
        EXPECT_EQ(h.CountSound("win"), 1);
    }
}

TEST_F(PhoneMotion, EnteringAgainHidesTheCoffeeAndWaitsForANewPour) {
    StartAt(kTuangKopi);
    EXPECT_FALSE(CoffeeShown());
    Hold({1.3f, -0.3f, 0});
    ASSERT_TRUE(CoffeeShown());
    // Back upright before entering again, or the old tilt would pour the coffee at once and hide
    // whether the picture was reset.
    Hold(kUpright);
    ReenterLevel();
    EXPECT_FALSE(CoffeeShown());
    // Forgets the first visit's pour, so the count below belongs to the second alone.
    h.ClearSounds();
    Hold({1.3f, -0.3f, 0});
    EXPECT_TRUE(CoffeeShown());
    EXPECT_EQ(h.CountSound("water"), 1);
}

TEST_F(PhoneMotion, ThePhoneIsReadAlsoUnderTheHintPanel) {
    StartAt(kBalikHape);
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    // Makes sure the panel really is open; otherwise the hold would only repeat the ordinary win.
    ASSERT_TRUE(UIPresenters::Instance()->bantuanState.Value());
    Hold({0, 1, 0});
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(PhoneMotion, TheFourFixesOfBalikHapeEachCostALifeAndTheLevelStaysOpen) {
    StartAt(kBalikHape);
    // Stops after two of the options so that one life is left and the level can still be won.
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(h.Tap(In(kBalikHape, "Play/Option" + std::to_string(k))));
        EXPECT_EQ(manager().health, 3 - k);
    }
    EXPECT_EQ(Bubbles(), 2);
    EXPECT_EQ(h.CountSound("false"), 2);
    Hold({0, 1, 0});
    EXPECT_TRUE(WinStarted());
}

// The lose panel is the level's last word: turning the phone then wins nothing.
TEST_F(PhoneMotion, AfterTheLastLifeTurningThePhoneWinsNothing) {
    StartAt(kBalikHape);
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.Tap(In(kBalikHape, "Play/Option" + std::to_string(k))));
    ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5));
    // Held longer than the win delay, so a win that had started would have brought its panel up by
    // now.
    Hold({0, 1, 0}, 1.5);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_FALSE(h.IsActive(kView + "Win"));
}

// A player without a phone reads the key in the hint and finds it on the pause panel.
TEST_F(PhoneMotion, TheHintOfEachPhoneLevelNamesAKeyThePausePanelLists) {
    struct Case {
        int level;
        const char* key;
    };
    StartAt(2);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    const std::string keys = h.TextOf(kView + "Pause/Panel/Keys/Text");
    for (const Case& c : {Case{kTuangKopi, "Atas"}, Case{29, "Esc"}, Case{kBalikHape, "B"},
                          Case{47, "Kiri / Kanan"}, Case{kKocokHape, "Spasi"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const std::string hint = HintTable::For(c.level, true);
        EXPECT_NE(hint.find(std::string("(di komputer: ")), std::string::npos) << hint;
        EXPECT_NE(hint.find(c.key), std::string::npos) << hint;
        EXPECT_NE(keys.find(std::string(c.key) + " : "), std::string::npos) << keys;
    }
}

// A phone held alone has no keys to name: the pause panel shows none, and the hints of the
// levels played with the phone itself (moving it, its back key, a pinch) speak of the phone.
TEST_F(PhoneMotion, OnAPhoneThePausePanelAndTheHintsSpeakOfThePhoneOnly) {
    h.platform().system.keyboard = false;
    for (int level : {kTuangKopi, 29, 31, kBalikHape, 47, kKocokHape}) {
        SCOPED_TRACE("level " + std::to_string(level));
        h.platform().storage.values[Persistence::bantuanKey] = 3;
        StartAt(level);
        ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
        const std::string hint = h.TextOf(kView + "Bantuan/Panel/Text");
        EXPECT_EQ(hint, HintTable::For(level, false));
        EXPECT_FALSE(hint.empty());
        for (const char* computer : {"komputer", "mouse", "Esc", "Spasi", "Atas", "Kiri"})
            EXPECT_EQ(hint.find(computer), std::string::npos) << hint;
    }
    StartAt(2);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    EXPECT_TRUE(h.IsActive(kView + "Pause/Panel/Lanjut"));
    EXPECT_EQ(h.Find(kView + "Pause/Panel/KeysTitle"), nullptr);
    EXPECT_EQ(h.Find(kView + "Pause/Panel/Keys"), nullptr);
    ASSERT_TRUE(h.Tap(kView + "Pause/Panel/Lanjut"));
    EXPECT_FALSE(h.IsActive(kView + "Pause"));
}

} // namespace
} // namespace levels_test
