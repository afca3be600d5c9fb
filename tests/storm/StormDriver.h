#pragma once

// A storm of careless input over the whole game, on the real scenes through the harness:
// taps anywhere and on whatever button is up, drags, pinches, the back key, a tilted,
// turned and shaken phone, typing of every kind, the sound, pause and hint buttons, the
// panels, adverts, the menu and back, jumps to any level and relaunches of the app. After
// every event it checks what must always hold. Everything follows from the seed, so a
// failure replays exactly.

#include "platform/headless/HeadlessPlatform.h"
#include "support/GameHarness.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace storm {

/// What the storm got the game to do, to judge how deep it went.
struct StormTally {
    long frames = 0, levelSteps = 0, chapterSteps = 0, livesLost = 0, hintsUsed = 0;
    long sceneLoads = 0, relaunches = 0;
};

struct StormSettings {
    std::uint32_t seed = 1;
    /// Events spent on each level before the storm jumps to the next one of its round; a
    /// round visits every level once, in an order drawn from the seed.
    int eventsPerLevel = 50;
    /// A storm on this level alone (1 to kPlayableLevelCount), 0 for every level: each round
    /// is this level, so whatever takes the storm away from it (the menu, another level), it
    /// comes back every `eventsPerLevel` events.
    int onlyLevel = 0;
    /// A relaunch of the app this often keeps a long storm's recordings small.
    int relaunchEvery = 4000;
    /// The longest a single frame may take on the wall clock, 0 for no bound. The long storm
    /// sets one to catch a frame that runs away; the suite's storms set none, since how long
    /// a frame takes says more about the machine than about the game (a frame that never
    /// ends is the test's timeout's to catch).
    double frameBoundSeconds = 0;
};

class StormDriver {
  public:
    explicit StormDriver(StormSettings settings);
    ~StormDriver();

    /// Runs up to `events` events; false at the first broken rule (see failure()).
    bool Run(long events);

    long eventsRun() const { return eventsRun_; }
    /// What broke, with the seed, the event's number and the events before it.
    const std::string& failure() const { return failure_; }
    /// How many different levels the storm has been on.
    int levelsVisited() const;
    /// Whether it has been on level `level`.
    bool visited(int level) const;
    double slowestFrameSeconds() const { return slowestFrame_; }
    const StormTally& tally() const { return tally_; }

  private:
    static constexpr harness::Vec2 kScreen{1080, 1920};
    using Action = void (StormDriver::*)();
    struct Event {
        const char* name;
        int weight;
        Action act;
    };

    void Launch();
    void OneEvent();
    void Choose(const std::vector<Event>& events);
    void Note(std::string what);
    void Frames(int n);

    // --- anywhere
    void TapAnywhere();
    void TapAButton();
    void TapBurst();
    void DragAnywhere();
    void DragAnItem();
    void Pinch();
    void Back();
    void Tilt();
    void Shake();
    void TypeSomething();
    void Wait();
    void WaitLong();
    void CloseAdvert();
    void ChangeAdFill();
    // --- the game screen
    void SoundButton();
    void PauseAndMaybeLeave();
    void HintAndMaybeClose();
    void ToTheMenu();
    void JumpToLevel(int level);
    void NextLevelOfTheRound();
    void RandomLevel();
    // --- the menu
    void PlayAChapter();
    void Answer();
    void AnswerWrong();
    void PlayAnswer(bool wrong);
    void Count();
    void Relaunch();

    harness::Vec2 AnyPoint();
    harness::GameObject* AnyActive(const std::vector<harness::GameObject*>& among);
    void IndexScene();
    bool Fail(const std::string& rule);
    bool CheckRules();
    bool CheckSceneLoad();
    bool CheckGameScene();

    StormSettings settings_;
    std::mt19937 rng_;
    platform::headless::HeadlessStorage store_;
    std::unique_ptr<harness::GameHarness> h_;
    long eventsRun_ = 0;
    std::string failure_;
    std::deque<std::string> recent_;

    // what the rules compare against
    int highestBabOpened_ = 1;
    std::uint64_t indexedGeneration_ = 0;
    double slowestFrame_ = 0;
    StormTally tally_;
    int healthBefore_ = 3, hintsBefore_ = 3;
    long earlierFrames_ = 0;

    // the loaded scene's objects, found once per load
    std::vector<harness::GameObject*> buttons_, items_, fields_, levels_;
    int objectsAtLoad_ = 0;

    std::vector<int> round_;
    size_t roundAt_ = 0;
    std::vector<bool> visited_;
};

} // namespace storm
