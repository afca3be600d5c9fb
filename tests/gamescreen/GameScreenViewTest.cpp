// What the game screen shows for a level number, and the effect table of the game scene.

#include "GameScreenFixture.h"
#include "game/content/Sounds.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace gamescreen_test {
namespace {

TEST_F(GameScreenTest, LevelLabelFollowsTheCurrentLevel) {
    StartAt(1);
    // Three outcomes are covered: the plain number, a question mark on level 14, and an empty
    // label on levels 3, 18 and 45.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "level 1"}, {2, "level 2"}, {3, ""},          {14, "level ?"},
        {18, ""},       {45, ""},       {60, "level 60"},
    };
    for (const auto& [level, label] : cases) {
        // No frame is run before the text is read, so the label has to change along with the
        // value.
        manager().currentLevel.SetValue(level);
        EXPECT_EQ(h.TextOf(kView + "TopBar/Level"), label) << "level " << level;
    }
}

TEST_F(GameScreenTest, BackgroundTakesATableColourPerLevelAndHidesOnTheDrivingLevel) {
    StartAt(46);
    const std::string background = "Canvas/Backdrop/Background";
    // Tuples give the set an ordering to sort the colours by.
    std::set<std::tuple<int, int, int, int>> seen;
    auto note = [&] {
        const base::Color c = h.ColorOf(background);
        seen.insert({c.r, c.g, c.b, c.a});
    };
    note();
    manager().currentLevel.SetValue(47);
    EXPECT_FALSE(h.IsActive(background));
    manager().currentLevel.SetValue(48);
    EXPECT_TRUE(h.IsActive(background));
    // The level stands at 48, so starting with 49 makes every step a real change. Two level
    // numbers must produce all seven colours, which shows that the colour is chosen anew at each
    // change and is not tied to the number.
    for (int step = 0; step < 140; ++step) {
        manager().currentLevel.SetValue(step % 2 ? 48 : 49);
        note();
    }
    const std::set<std::tuple<int, int, int, int>> table = {
        {204, 167, 201, 255}, {193, 197, 137, 255}, {137, 197, 197, 255}, {168, 204, 167, 255},
        {204, 191, 167, 255}, {197, 140, 137, 255}, {137, 143, 197, 255},
    };
    // Equality of the sets catches a colour that never comes up as well as one that is not in the
    // table.
    EXPECT_EQ(seen, table);
}

TEST_F(GameScreenTest, EffectsFollowTheTableByExactNameAndBubblePicksAmongTheFirstSix) {
    StartAt(2);
    // Both additions go to the end of the table under names already in it, and neither clip may
    // ever be heard.
    audio().sfx.push_back({"Bubble", Sounds::Clip("decoy")});
    audio().sfx.push_back({"True", Sounds::Clip("second_true")});
    h.ClearSounds();
    for (int i = 0; i < 600; ++i)
        audio().PlaySfx("Bubble");
    std::map<std::string, int> picks;
    for (const auto& played : h.Sounds())
        ++picks[played.clip];
    // Checked before the loop because operator[] would add a missing name with a count of zero. An
    // even draw gives about 100 plays per clip, so more than 60 leaves wide room for chance.
    ASSERT_EQ(picks.size(), 6u);
    for (int n = 1; n <= 6; ++n)
        EXPECT_GT(picks["bubble" + std::to_string(n)], 60);

    h.ClearSounds();
    // Names are matched by case, and an unknown name plays nothing.
    audio().PlaySfx("true");
    audio().PlaySfx("Nothing");
    EXPECT_TRUE(h.Sounds().empty());
    audio().PlaySfx("True");
    audio().PlaySfx("Win");
    const auto now = h.platform().audio.Playing();
    EXPECT_EQ(std::count(now.begin(), now.end(), "true"), 1) << "the first entry of a name";
    EXPECT_EQ(std::count(now.begin(), now.end(), "win"), 1) << "played over the other";
    EXPECT_EQ(h.CountSound("second_true"), 0);
}

TEST_F(GameScreenTest, EffectsMuteAndTheMusicFadesOutInSteps) {
    StartAt(2);
    h.ClearSounds();
    // Muting still plays the effect but at volume 0, so both punches are recorded and differ only
    // in volume.
    audio().SfxMute();
    audio().PlaySfx("Punch");
    audio().SfxUnmute();
    audio().PlaySfx("Punch");
    ASSERT_EQ(h.Sounds().size(), 2u);
    EXPECT_EQ(h.Sounds()[0].volume, 0);
    EXPECT_EQ(h.Sounds()[1].volume, 1);

    engine::AudioSource& music = *audio().backgroundMusic;
    audio().MusicFadeOut();
    // Starts with the volume right after the call, before any frame, which must still be 1. Later
    // values are added only when they change, so the list holds the steps and not the waits
    // between them.
    std::vector<float> volumes{music.volume()};
    for (int frame = 0; frame < 45; ++frame) {
        h.Frames(1);
        if (music.volume() != volumes.back()) volumes.push_back(music.volume());
    }
    const std::vector<float> expected{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    ASSERT_EQ(volumes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(volumes[i], expected[i], 1e-4) << i;
    // The fade ends in silence but leaves the source running.
    EXPECT_TRUE(music.isPlaying());
}

} // namespace
} // namespace gamescreen_test
