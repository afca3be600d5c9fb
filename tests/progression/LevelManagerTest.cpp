/*
 * Drives the level manager through runs of probe levels and checks the current number, the active
 * level objects, the set-up counts, the lives and the chapter values. Chapter, launch level and
 * registry are put in place before the scene is built, because the first frame already starts the
 * run. After that a test moves the run with NextLevel, Restart or a probe's own win or loss. Most
 * checks pair the manager's number with the list of active objects, since the two can differ when
 * a level has no object.
 */
#include "LevelSequenceFixture.h"

#include <vector>

namespace progression_test {
namespace {

using Strings = std::vector<std::string>;

// --- the start of a run ------------------------------------------------------------------

class RunStart : public LevelSequence, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Chapters are 20 levels apart, so chapter c starts at (c - 1) * 20 + 1: chapter 3 gives 41.
TEST_P(RunStart, StartsAtTheFirstLevelOfTheChosenChapterWithThreeLives) {
    const auto [chapter, firstLevel] = GetParam();
    // Has to come before StartScene, whose first frame reads the chapter to choose the level.
    Persistence::currentBab = chapter;
    StartScene();
    EXPECT_EQ(current(), firstLevel);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{firstLevel});
    EXPECT_EQ(probe(firstLevel).setups, 1);
    EXPECT_EQ(manager().health, 3);
}

INSTANTIATE_TEST_SUITE_P(Chapters, RunStart,
                         ::testing::Values(std::pair{1, 1}, std::pair{2, 21}, std::pair{3, 41},
                                           std::pair{4, 61}));

// Level 45 lies between 41 and 60, so the launch selects chapter 3. The launch level is back at 0
// once it was used, which is why the restart goes to 41, the chapter's first level, and not to 45
// again.
TEST_F(LevelSequence, LaunchLevelStartsTheFirstRunThereAndLaterRetriesAreNormal) {
    StartAt(45);
    EXPECT_EQ(current(), 45);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{45});
    EXPECT_EQ(Persistence::currentBab, 3);
    EXPECT_EQ(Persistence::babOpened.Value(), 1) << "starting at a level unlocks nothing";
    EXPECT_EQ(LaunchSettings::startLevel, 0);

    manager().Restart();
    EXPECT_EQ(current(), 41);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{41});
}

// 99 is beyond the 81 catalogue entries, so the chapter chosen beforehand decides: chapter 2
// starts at 21. The refused number is cleared as well and cannot affect a later start.
TEST_F(LevelSequence, LaunchLevelOutsideTheCatalogueIsLoggedAndIgnored) {
    Persistence::currentBab = 2;
    StartAt(99);
    EXPECT_EQ(current(), 21);
    EXPECT_TRUE(h.LogContains("level manager: there is no level 99; starting at the chapter's "
                              "first level"));
    EXPECT_EQ(LaunchSettings::startLevel, 0);
}

// --- stepping on -------------------------------------------------------------------------

struct Step {
    const char* name;
    int from, babOpened;
    // The complete log expected from the step, in order; an extra or missing line fails the row.
    Strings log;
    int babAfter, openedAfter;
};

class NextLevelStep : public LevelSequence, public ::testing::WithParamInterface<Step> {};

TEST_P(NextLevelStep, MovesTheChapterOnAndUnlocksOnlyNewChapters) {
    const Step& step = GetParam();
    Persistence::babOpened.ResetSilently(step.babOpened);
    StartAt(step.from);
    // Starting the run may log too; clearing here leaves only the lines of the step itself.
    h.ClearLog();

    manager().NextLevel();

    EXPECT_EQ(h.Log(), step.log);
    EXPECT_EQ(current(), step.from + 1);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{step.from + 1});
    EXPECT_EQ(probe(step.from + 1).setups, 1);
    EXPECT_EQ(Persistence::currentBab, step.babAfter);
    EXPECT_EQ(Persistence::babOpened.Value(), step.openedAfter);
    EXPECT_EQ(h.platform().storage.values[Persistence::babOpenedKey], step.openedAfter)
        << "an unlock is saved at once";
}

// Leaving level 20, 40 or 60 enters the next chapter, but the opened count only ever rises. From
// 20 with 1 opened it becomes 2, while a replay from 20 with 3 opened keeps 3 and logs no "33333"
// or chapter number.
INSTANTIATE_TEST_SUITE_P(
    Chapters, NextLevelStep,
    ::testing::Values(Step{"InsideAChapter", 7, 1, {"11111"}, 1, 1},
                      Step{"FirstPlayIntoChapter2", 20, 1, {"11111", "22222", "33333", "2"}, 2, 2},
                      Step{"ReplayOfChapter1", 20, 3, {"11111", "22222"}, 2, 3},
                      Step{"IntoUnlockedChapter3", 40, 3, {"11111", "22222"}, 3, 3},
                      Step{"IntoTheEnding", 60, 3, {"11111", "22222", "33333", "4"}, 4, 4}),
    [](const auto& row) { return std::string(row.param.name); });

// Subscribing delivers the present value at once: level 3, already set up, records 1. The step
// then reports level 4 before its object is switched on, which records 0; its set-up follows and
// ends at 1.
TEST_F(LevelSequence, ObserversSeeTheNewLevelBeforeItIsSetUp) {
    StartAt(3);
    std::vector<int> setupsSeen;
    auto watch = manager().currentLevel.Subscribe(
        [&](int level) { setupsSeen.push_back(probe(level).setups); });
    manager().NextLevel();
    // The callback refers to a local vector, while the manager lives on in the fixture, so the
    // link is cut before the vector goes.
    watch.Unsubscribe();
    EXPECT_EQ(setupsSeen, (std::vector<int>{1, 0})) << "level 4 is not yet active when told";
    EXPECT_EQ(probe(4).setups, 1);
}

// With skip set, the step happens inside the win call whatever the delay flag says: 5 to 6 without
// delay, then 6 to 7 with it. The frame afterwards gives a late sound the chance to show up.
TEST_F(LevelSequence, WinWithSkipAdvancesAtOnceWithoutSoundOrPanel) {
    StartAt(5);
    probe(5).WinNow(false, true);
    EXPECT_EQ(current(), 6);
    probe(6).WinNow(true, true);
    EXPECT_EQ(current(), 7);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{7});
    h.Frames(1);
    EXPECT_EQ(h.CountSound("true"), 0);
}

// This scene has no success panel to continue from, so the run must still be on level 5 three
// frames after the win.
TEST_F(LevelSequence, WinWithoutSkipLeavesTheStepToTheSuccessPanel) {
    StartAt(5);
    probe(5).WinNow(false, false);
    h.Frames(3);
    EXPECT_EQ(current(), 5);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{5});
}

// The catalogue has 81 entries but only the first 61 have objects in the scene. Level 81 is
// therefore accepted as a number and logged as having no object, and a further step leaves the
// number unchanged.
TEST_F(LevelSequence, AStepPastTheLastEntryStaysOnIt) {
    StartAt(81);
    EXPECT_TRUE(h.LogContains("level manager: the level container has no object \"Cowok Pemaku\" "
                              "for level 81"));
    manager().NextLevel();
    EXPECT_EQ(current(), 81);
    EXPECT_TRUE(h.LogContains("level manager: there is no level after 81 \"Cowok Pemaku\"; "
                              "staying on it"));
}

// --- restarts and lives ------------------------------------------------------------------

TEST_F(LevelSequence, RetryOnTheFirstLevelOfAChapterSetsItUpAgainWithoutTellingObservers) {
    Persistence::currentBab = 2;
    StartScene();
    int told = 0;
    auto watch = manager().currentLevel.Subscribe([&](int) { ++told; });
    probe(21).LoseNow();
    probe(21).LoseNow();
    ASSERT_EQ(manager().health, 1);

    manager().Restart();
    watch.Unsubscribe();

    EXPECT_EQ(told, 1) << "only the delivery on subscribing";
    EXPECT_EQ(probe(21).setups, 2);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{21});
    EXPECT_EQ(manager().health, 3);
}

// Six steps from 19 reach 25 and pass the border at 20, which moves the run to chapter 2. The
// retry must follow that chapter and go to 21, not to the first level of the chapter where the run
// began.
TEST_F(LevelSequence, LosingTheLastLifeOnLevel25RetriesAtTheChapterReached) {
    StartAt(19);
    for (int i = 0; i < 6; ++i)
        manager().NextLevel();
    ASSERT_EQ(current(), 25);
    ASSERT_EQ(Persistence::currentBab, 2);

    // Losing only lowers the count; it starts no retry by itself. A fourth loss takes it to -1,
    // and the explicit Restart below brings it back to 3.
    for (int livesLeft : {2, 1, 0, -1}) {
        probe(25).LoseNow();
        EXPECT_EQ(manager().health, livesLeft) << "the level sees the new count at once";
    }
    manager().Restart();

    EXPECT_EQ(current(), 21);
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{21});
}

// Without the switch a retry from 33 would go to 21, the start of chapter 2. With it the same
// level is set up again, hence two set-ups.
TEST_F(LevelSequence, TestingSwitchRestartsAtTheCurrentLevel) {
    StartAt(33);
    Persistence::isTesting = true;
    manager().Restart();
    EXPECT_EQ(current(), 33);
    EXPECT_EQ(probe(33).setups, 2);
}

// --- the back key ------------------------------------------------------------------------

struct BackCase {
    const char* name;
    int level;
    // Whether the test switches the back key off by hand after the step.
    bool resultShowing;
    // The pause state expected after the first press; after the second it is false in every row.
    bool pauses;
};

class BackKey : public LevelSequence, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, TogglesThePausePanelOnlyWhereAllowed) {
    const BackCase& c = GetParam();
    // Starts one level early, so that the level under test is entered by NextLevel. The presenter
    // flags are needed because the pause state is read from them.
    StartAt(c.level - 1, true);
    manager().NextLevel(); // the step itself decides whether the key may pause
    if (c.resultShowing) manager().isAbleBack = false; // as the success sequence does
    const auto& pause = UIPresenters::Instance()->pauseState;

    h.PressBack();
    EXPECT_EQ(pause.Value(), c.pauses);
    // Where pausing is allowed this press closes the panel again; where it is not, it must change
    // nothing.
    h.PressBack();
    EXPECT_FALSE(pause.Value());
    h.Frames(2);
    EXPECT_FALSE(pause.Value()) << "one toggle per press";
}

// Levels 26 and 29 forbid the key, and 25 and 27 show that the ban does not reach the neighbours
// of 26. Level 30 would allow it, so its row fails to pause only because of the flag.
INSTANTIATE_TEST_SUITE_P(Levels, BackKey,
                         ::testing::Values(BackCase{"Level25", 25, false, true},
                                           BackCase{"StopMobil", 26, false, false},
                                           BackCase{"Level27", 27, false, true},
                                           BackCase{"PencetBack", 29, false, false},
                                           BackCase{"DuringAResult", 30, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Enters level 29 as the start of a run instead of by a step, so both ways in have to apply the
// ban. Stepping on to 30 lifts it.
TEST_F(LevelSequence, RestartOnAKeyLevelAlsoForbidsTheBackKey) {
    StartAt(29);
    EXPECT_FALSE(manager().isAbleBack);
    manager().NextLevel();
    EXPECT_TRUE(manager().isAbleBack);
}

// --- scene errors ------------------------------------------------------------------------

TEST_F(LevelSequence, AnUnregisteredLevelIsLoggedAndTheRunGoesOn) {
    // The registry must be replaced before the scene is built from it. Level 3 then has an object
    // without a probe, so probe(3) would dereference null; the test looks only at the number and
    // the active objects.
    levels = ProbeRegistry({3});
    StartAt(2);
    EXPECT_TRUE(h.LogContains("Main: no level is registered for \"Berapa E\" (level 3); its object "
                              "stays empty"));
    manager().NextLevel();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(ActiveLevels(), std::vector<int>{3}) << "its empty object stands in";
    manager().NextLevel();
    EXPECT_EQ(ActiveLevels(), std::vector<int>{4});
}

// Stepping onto the missing level 3 leaves no object active, but the number still advances, so the
// next step reaches 4.
TEST_F(LevelSequence, AMissingLevelObjectIsLoggedAndSkippedSafely) {
    StartAt(2);
    h.Get(LevelPath(3)).Destroy();
    h.Frames(1);
    manager().NextLevel();
    EXPECT_TRUE(h.LogContains("level manager: the level container has no object \"Berapa E\" for "
                              "level 3"));
    EXPECT_EQ(ActiveLevels(), std::vector<int>{});
    manager().NextLevel();
    EXPECT_EQ(ActiveLevels(), std::vector<int>{4});
}

// The default registry already holds "Pencet Sembarang", so adding it again makes a duplicate. The
// added builders do nothing: had the second one won, level 1 would have no probe and the last
// check could not pass.
TEST_F(LevelSequence, RegistrationsThatCannotBePlacedAreLogged) {
    levels.Add("Buang Sampah", [](engine::GameObject&) {});
    levels.Add("Pencet Sembarang", [](engine::GameObject&) {});
    levels.Add("Pencet Sembarang Lagi", [](engine::GameObject&) {});
    StartScene();
    EXPECT_TRUE(
        h.LogContains("Main: the level \"Buang Sampah\" is not one of levels 1 to 61 of the "
                      "catalogue"));
    EXPECT_TRUE(h.LogContains("Main: the level \"Pencet Sembarang Lagi\" is not one of levels 1 to "
                              "61 of the catalogue"));
    EXPECT_TRUE(h.LogContains("Main: the level \"Pencet Sembarang\" is registered twice; the first "
                              "is kept"));
    EXPECT_EQ(probe(1).setups, 1) << "the first builder made the level";
}

} // namespace
} // namespace progression_test
