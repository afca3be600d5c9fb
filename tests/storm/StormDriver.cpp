/*
 * Plays a seeded stream of input events against the game through a harness and checks a set of
 * rules after each one. Run alternates OneEvent, which relaunches, moves to the round's next level
 * or draws a weighted action, with CheckRules, which ends the run by way of Fail. Launch swaps in
 * a new harness while the store, the random generator and the round carry on. The object lists are
 * raw pointers into the loaded scene, so CheckRules compares scene generations and indexes again
 * before later events pick from them.
 */
#include "StormDriver.h"

#include "StormRules.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/content/LaunchSettings.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/widgets/DragHandler.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace storm {

using namespace Wobblewit;
using harness::GameObject;
using harness::Vec2;

namespace {

constexpr size_t kRecentEvents = 40;

// Walks the tree with an explicit stack and keeps inactive objects too, since they may come up
// later; AnyActive filters at the moment of use. The order is fixed for a given tree, which a
// replay needs because objects are picked by index.
template <class T> std::vector<GameObject*> ObjectsWith(GameObject& root) {
    std::vector<GameObject*> found;
    std::vector<GameObject*> open{&root};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->GetComponent<T>()) found.push_back(o);
        for (const auto& child : o->children())
            open.push_back(child.get());
    }
    return found;
}

} // namespace

// visited_ has one slot more than there are levels, so a level number indexes it directly. Only
// the full round spends random numbers on a shuffle, so one seed plays different events with and
// without onlyLevel.
StormDriver::StormDriver(StormSettings settings)
    : settings_(settings), rng_(settings.seed), visited_(kPlayableLevelCount + 1, false) {
    if (IsPlayableLevel(settings.onlyLevel)) {
        round_ = {settings.onlyLevel};
    } else {
        round_.resize(kPlayableLevelCount);
        std::iota(round_.begin(), round_.end(), 1);
        std::shuffle(round_.begin(), round_.end(), rng_);
    }
    Launch();
}

StormDriver::~StormDriver() {
    // The harness goes first, so no running game sees the class-wide values change. They outlive
    // the driver, and the next test would otherwise inherit them.
    h_.reset();
    Persistence::ResetForTests();
    LaunchSettings::startLevel = 0;
}

// A new run of the app on the same device: class-wide values at their launch defaults,
// the stored ones loaded by the menu, which a launch starts with.
void StormDriver::Launch() {
    // A new engine counts frames from zero, so the outgoing one's count is banked here first. The
    // constructor's launch has no harness to bank but still counts in relaunches.
    if (h_) earlierFrames_ += static_cast<long>(h_->engine().frameCount());
    ++tally_.relaunches;
    h_.reset();
    Persistence::ResetForTests();
    LaunchSettings::startLevel = 0;
    buttons_.clear();
    items_.clear();
    fields_.clear();
    levels_.clear();
    h_ = std::make_unique<harness::GameHarness>(kScreen, &store_);
    indexedGeneration_ = ~std::uint64_t{0}; // a new engine counts its scene loads afresh
    h_->Load("Menu");
    Frames(1);
}

// The count goes up before the rules run, so a failure reports how many events a replay must play.
// If the very first event breaks a rule, the report says event 1 while that event's own notes are
// numbered 0.
bool StormDriver::Run(long events) {
    for (long i = 0; i < events; ++i) {
        OneEvent();
        ++eventsRun_;
        if (!CheckRules()) return false;
    }
    return true;
}

void StormDriver::Note(std::string what) {
    recent_.push_back(std::to_string(eventsRun_) + ": " + std::move(what));
    if (recent_.size() > kRecentEvents) recent_.pop_front();
}

void StormDriver::Frames(int n) {
    h_->Frames(n);
}

void StormDriver::OneEvent() {
    // What the harness records grows with every frame; the storm counts it and drops it.
    Count();
    h_->ClearSounds();
    h_->ClearLog();
    h_->platform().system.links.clear();
    // A relaunch takes precedence and leaves the round where it was: with 4000 and 50, event 4000
    // relaunches and the next level waits until event 4050. Both settings are divisors and must
    // not be zero.
    if (eventsRun_ > 0 && eventsRun_ % settings_.relaunchEvery == 0) return Relaunch();
    if (eventsRun_ % settings_.eventsPerLevel == 0) return NextLevelOfTheRound();
    // The weights add up to 109, so a button tap comes in 24 of 109 draws. Changing a weight or
    // the order changes what a known seed plays.
    static const std::vector<Event> anywhere{
        {"tap anywhere", 16, &StormDriver::TapAnywhere},
        {"tap a button", 24, &StormDriver::TapAButton},
        {"taps in one frame", 6, &StormDriver::TapBurst},
        {"drag anywhere", 6, &StormDriver::DragAnywhere},
        {"drag an item", 6, &StormDriver::DragAnItem},
        {"pinch", 3, &StormDriver::Pinch},
        {"back key", 5, &StormDriver::Back},
        {"tilt", 4, &StormDriver::Tilt},
        {"shake", 3, &StormDriver::Shake},
        {"type", 6, &StormDriver::TypeSomething},
        {"wait", 8, &StormDriver::Wait},
        {"wait long", 1, &StormDriver::WaitLong},
        {"close the advert", 3, &StormDriver::CloseAdvert},
        {"ad fill", 1, &StormDriver::ChangeAdFill},
        {"sound button", 3, &StormDriver::SoundButton},
        {"pause", 3, &StormDriver::PauseAndMaybeLeave},
        {"hint", 3, &StormDriver::HintAndMaybeClose},
        {"to the menu", 1, &StormDriver::ToTheMenu},
        {"a random level", 1, &StormDriver::RandomLevel},
        {"play a chapter", 2, &StormDriver::PlayAChapter},
        {"answer the level", 2, &StormDriver::Answer},
        {"answer it wrong", 2, &StormDriver::AnswerWrong},
    };
    Choose(anywhere);
}

void StormDriver::Choose(const std::vector<Event>& events) {
    int total = 0;
    for (const Event& e : events)
        total += e.weight;
    // With weights 16, 24 and 6 in front, a pick of 15 falls to -1 at the first entry; 16 falls to
    // 0 there and to -24 at the second; 40 reaches the third. The weights must add up to at least
    // 1.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (const Event& e : events) {
        if ((pick -= e.weight) >= 0) continue;
        Note(e.name);
        (this->*e.act)();
        return;
    }
}

// Must run before OneEvent clears the log, and once per log, or steps are missed or counted twice.
void StormDriver::Count() {
    tally_.frames = earlierFrames_ + static_cast<long>(h_->engine().frameCount());
    for (const std::string& line : h_->Log()) {
        tally_.levelSteps += line == "11111";
        tally_.chapterSteps += line == "22222";
    }
    // Without a LevelManager health counts as 3, so leaving for the menu is no loss. Only drops
    // between two counts add up: 3 to 1 adds 2, 1 to 3 adds nothing.
    const int health = LevelManager::Instance() ? LevelManager::Instance()->health : 3;
    tally_.livesLost += std::max(0, healthBefore_ - health);
    healthBefore_ = health;
    tally_.hintsUsed += std::max(0, hintsBefore_ - Persistence::bantuan.Value());
    hintsBefore_ = Persistence::bantuan.Value();
}

void StormDriver::Relaunch() {
    Note("relaunch");
    Launch();
}

// --- rules ------------------------------------------------------------------------------

void StormDriver::IndexScene() {
    GameObject& root = h_->scene().root();
    buttons_ = ObjectsWith<engine::Button>(root);
    items_ = ObjectsWith<DragHandler>(root);
    fields_ = ObjectsWith<engine::InputField>(root);
    levels_.clear();
    if (GameObject* container = h_->Find("Canvas/Levels"))
        for (const auto& level : container->children())
            levels_.push_back(level.get());
    // The baseline for CheckRules, which fails when the number of objects changes without a scene
    // load.
    objectsAtLoad_ = CountObjects(root);
    ++tally_.sceneLoads;
    indexedGeneration_ = h_->engine().sceneGeneration();
}

bool StormDriver::Fail(const std::string& rule) {
    std::ostringstream report;
    report << "storm seed " << settings_.seed << ", event " << eventsRun_ << ": " << rule
           << "\nthe events before it:\n";
    for (const std::string& e : recent_)
        report << "  " << e << "\n";
    report << "replay: wobblewit_storm --seed " << settings_.seed << " --events " << eventsRun_
           << " --per-level " << settings_.eventsPerLevel;
    if (round_.size() == 1) report << " --level " << round_.front();
    failure_ = report.str();
    return false;
}

bool StormDriver::CheckRules() {
    if (h_->platform().system.quit) {
        // The menu's exit button: the player starts the app again.
        Note("the app quit; relaunch");
        Launch();
    }
    const double slowest = h_->slowestFrameSeconds();
    // Reset after each reading, so the bound applies to frames since the last check; slowestFrame_
    // keeps the worst of the run.
    h_->ResetSlowestFrame();
    slowestFrame_ = std::max(slowestFrame_, slowest);
    if (settings_.frameBoundSeconds > 0 && slowest > settings_.frameBoundSeconds)
        return Fail("a frame took " + std::to_string(slowest) + " s");
    const std::string scene = h_->scene().name();
    if (scene != "Main" && scene != "Menu") return Fail("the storm ended up in scene " + scene);
    // A scene loads at the end of a frame and starts in the next one, as a player sees it.
    for (int loads = 0; h_->engine().sceneGeneration() != indexedGeneration_ && loads < 3;
         ++loads) {
        if (!CheckSceneLoad()) return false;
        Frames(1);
    }
    // Launch resets neither highestBabOpened_ nor store_, so this check reaches across relaunches.
    if (const std::string broken = CheckSavedValues(highestBabOpened_, store_); !broken.empty())
        return Fail(broken);
    if (const int objects = CountObjects(h_->scene().root()); objects != objectsAtLoad_)
        return Fail("the scene had " + std::to_string(objectsAtLoad_) +
                    " objects at its load and " + std::to_string(objects) + " now");
    return scene != "Main" || CheckGameScene();
}

bool StormDriver::CheckSceneLoad() {
    IndexScene();
    const std::string broken = CheckSingleInstances(h_->engine());
    return broken.empty() || Fail(broken);
}

bool StormDriver::CheckGameScene() {
    const std::string broken = CheckLevels(*h_, levels_);
    if (!broken.empty()) return Fail(broken);
    // Marked only after the level rules pass, and only for the level showing once the event is
    // over.
    if (const int level = CurrentLevel(); IsPlayableLevel(level))
        visited_[static_cast<size_t>(level)] = true;
    return true;
}

int StormDriver::levelsVisited() const {
    return static_cast<int>(std::count(visited_.begin(), visited_.end(), true));
}

bool StormDriver::visited(int level) const {
    return IsPlayableLevel(level) && visited_[static_cast<size_t>(level)];
}

} // namespace storm
