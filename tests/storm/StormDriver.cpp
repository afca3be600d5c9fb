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
#include "support/ScriptPlayer.h"
#include "support/SolutionRows.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace storm {

using namespace Wobblewit;
using harness::GameObject;
using harness::Vec2;

namespace {

constexpr Vec2 kScreen{1080, 1920};
constexpr size_t kRecentEvents = 40;
const std::string kView = "Canvas/UIView/";

/// What players and pastes put into a text field: words, broken UTF-8, emoji, control
/// characters, right-to-left and combining letters.
const std::vector<std::string>& Typing() {
    static const std::vector<std::string> texts{
        "halo",
        "JAWAB",
        "wik wik",
        "passwordnya",
        "sembilan",
        "49",
        "\xff\xfe",
        "A\xC3",
        "\xED\xA0\x80\xC0\xAF",
        "🙃👨‍👩‍👧🏳️‍🌈👍🏽",
        std::string("a\0b\t\r\n\x01\x7f\x1b[2J", 12),
        "مرحبا e\xCC\x81",
        "     ",
    };
    return texts;
}

std::string LongPaste() {
    std::string paste;
    while (paste.size() < (1u << 20))
        paste += "Ab🍌Ç\xff ";
    return paste;
}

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

StormDriver::StormDriver(StormSettings settings)
    : settings_(settings), rng_(settings.seed), visited_(kPlayableLevelCount + 1, false) {
    round_.resize(kPlayableLevelCount);
    std::iota(round_.begin(), round_.end(), 1);
    std::shuffle(round_.begin(), round_.end(), rng_);
    Launch();
}

StormDriver::~StormDriver() {
    h_.reset();
    Persistence::ResetForTests();
    LaunchSettings::startLevel = 0;
}

// A new run of the app on the same device: class-wide values at their launch defaults,
// the stored ones loaded by the menu, which a launch starts with.
void StormDriver::Launch() {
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
    if (eventsRun_ > 0 && eventsRun_ % settings_.relaunchEvery == 0) return Relaunch();
    if (eventsRun_ % settings_.eventsPerLevel == 0) return NextLevelOfTheRound();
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
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (const Event& e : events) {
        if ((pick -= e.weight) >= 0) continue;
        Note(e.name);
        (this->*e.act)();
        return;
    }
}

Vec2 StormDriver::AnyPoint() {
    std::uniform_real_distribution<float> x(0, kScreen.x), y(0, kScreen.y);
    return {x(rng_), y(rng_)};
}

GameObject* StormDriver::AnyActive(const std::vector<GameObject*>& among) {
    std::vector<GameObject*> active;
    for (GameObject* o : among)
        if (o->activeInHierarchy()) active.push_back(o);
    if (active.empty()) return nullptr;
    return active[std::uniform_int_distribution<size_t>(0, active.size() - 1)(rng_)];
}

// --- anywhere ---------------------------------------------------------------------------

void StormDriver::TapAnywhere() {
    h_->TapScreen(AnyPoint());
}

void StormDriver::TapAButton() {
    if (GameObject* button = AnyActive(buttons_)) {
        Note("  on " + button->Path());
        h_->TapScreen(h_->ScreenCenterOf(*button));
    }
}

// A slow frame gathers several taps, on whatever buttons are up, and maybe the back key.
void StormDriver::TapBurst() {
    engine::InputFrame& next = h_->platform().input.next;
    const int taps = std::uniform_int_distribution<int>(2, 4)(rng_);
    for (int i = 0; i < taps; ++i) {
        GameObject* button = AnyActive(buttons_);
        const Vec2 at = button ? h_->ScreenCenterOf(*button) : AnyPoint();
        if (button) Note("  on " + button->Path());
        next.pointerEvents.push_back({engine::PointerEdge::Move, at});
        next.pointerEvents.push_back({engine::PointerEdge::Down, at});
        next.pointerEvents.push_back({engine::PointerEdge::Up, at});
        next.pointerPosition = at;
    }
    next.backPressed = std::uniform_int_distribution<int>(0, 3)(rng_) == 0;
    Frames(1);
}

void StormDriver::DragAnywhere() {
    h_->DragScreen(AnyPoint(), AnyPoint(), std::uniform_int_distribution<int>(2, 10)(rng_));
}

void StormDriver::DragAnItem() {
    GameObject* item = AnyActive(items_);
    if (!item) return DragAnywhere();
    Note("  " + item->Path());
    h_->DragScreen(h_->ScreenCenterOf(*item), AnyPoint(),
                   std::uniform_int_distribution<int>(3, 15)(rng_));
}

void StormDriver::Pinch() {
    std::uniform_real_distribution<float> distance(20, 900);
    h_->Pinch(AnyPoint(), distance(rng_), distance(rng_), 6);
}

void StormDriver::Back() {
    h_->PressBack();
}

// Tipped toward either edge, poured past 1 g, turned over or laid flat, held a while.
void StormDriver::Tilt() {
    static const harness::Vec3 poses[] = {
        {0.6f, -0.8f, 0}, {-0.6f, -0.8f, 0}, {1.3f, 0.2f, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1},
    };
    h_->SetAcceleration(poses[std::uniform_int_distribution<int>(0, 5)(rng_)]);
    Frames(std::uniform_int_distribution<int>(1, 40)(rng_));
    h_->SetAcceleration({0, -1, 0});
}

void StormDriver::Shake() {
    h_->Shake();
}

void StormDriver::TypeSomething() {
    if (GameObject* field = AnyActive(fields_)) h_->TapScreen(h_->ScreenCenterOf(*field));
    const bool paste = std::uniform_int_distribution<int>(0, 99)(rng_) == 0;
    const auto& texts = Typing();
    const std::string& text =
        paste ? LongPaste()
              : texts[std::uniform_int_distribution<size_t>(0, texts.size() - 1)(rng_)];
    h_->Type(text, std::uniform_int_distribution<int>(0, 3)(rng_));
    if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) {
        h_->platform().input.next.submitPressed = true;
        Frames(1);
    }
}

void StormDriver::Wait() {
    Frames(std::uniform_int_distribution<int>(1, 90)(rng_));
}

// Long enough for every countdown and story of a level to run out under whatever is up.
void StormDriver::WaitLong() {
    Frames(std::uniform_int_distribution<int>(300, 1500)(rng_));
}

void StormDriver::CloseAdvert() {
    Frames(std::uniform_int_distribution<int>(1, 90)(rng_));
    h_->TapAdClose();
}

void StormDriver::ChangeAdFill() {
    using engine::ads::AdFill;
    static const AdFill fills[] = {AdFill::Never(), AdFill::Always(), AdFill::Failing("no fill")};
    h_->platform().ads.SetFill(fills[std::uniform_int_distribution<int>(0, 2)(rng_)]);
}

// --- the game screen and the menu -------------------------------------------------------

void StormDriver::SoundButton() {
    const bool menu = h_->scene().name() == "Menu";
    if (GameObject* b = h_->Find(menu ? "Canvas/MenuUtama/Sound" : kView + "BottomBar/SoundButton"))
        h_->TapScreen(h_->ScreenCenterOf(*b));
}

void StormDriver::PauseAndMaybeLeave() {
    if (GameObject* pause = h_->Find(kView + "TopBar/PauseButton"))
        h_->TapScreen(h_->ScreenCenterOf(*pause));
    Frames(std::uniform_int_distribution<int>(1, 30)(rng_));
    const char* next[] = {"Pause/Panel/Lanjut", "Pause/Panel/Balik", nullptr};
    if (const char* button = next[std::uniform_int_distribution<int>(0, 2)(rng_)])
        if (GameObject* b = h_->Find(kView + button)) h_->TapScreen(h_->ScreenCenterOf(*b));
}

void StormDriver::HintAndMaybeClose() {
    if (GameObject* hint = h_->Find(kView + "BottomBar/BantuanButton"))
        h_->TapScreen(h_->ScreenCenterOf(*hint));
    Frames(std::uniform_int_distribution<int>(1, 30)(rng_));
    if (std::uniform_int_distribution<int>(0, 2)(rng_) > 0)
        if (GameObject* sip = h_->Find(kView + "Bantuan/Panel/Sip"))
            h_->TapScreen(h_->ScreenCenterOf(*sip));
}

void StormDriver::ToTheMenu() {
    h_->engine().LoadScene("Menu");
    Frames(1);
}

// The way `--level N` starts a run: the game scene, at that level.
void StormDriver::JumpToLevel(int level) {
    Note("  level " + std::to_string(level));
    // A full-screen advert holds the game, scene loads too: the player closes it first.
    for (int tries = 0; h_->platform().ads.IsModal() && tries < 100; ++tries) {
        Frames(10);
        h_->TapAdClose();
    }
    LaunchSettings::startLevel = level;
    h_->engine().LoadScene("Main");
    Frames(2);
}

void StormDriver::NextLevelOfTheRound() {
    Note("next level of the round");
    JumpToLevel(round_[roundAt_]);
    roundAt_ = (roundAt_ + 1) % round_.size();
}

void StormDriver::RandomLevel() {
    JumpToLevel(std::uniform_int_distribution<int>(1, kPlayableLevelCount)(rng_));
}

void StormDriver::PlayAChapter() {
    if (h_->scene().name() != "Menu") ToTheMenu();
    if (GameObject* play = h_->Find("Canvas/MenuUtama/Mainkan"))
        h_->TapScreen(h_->ScreenCenterOf(*play));
    const int chapter = std::uniform_int_distribution<int>(1, 3)(rng_);
    if (GameObject* b = h_->Find("Canvas/PilihBab/Chapters/Bab" + std::to_string(chapter)))
        h_->TapScreen(h_->ScreenCenterOf(*b));
    Frames(2);
}

void StormDriver::Answer() {
    PlayAnswer(false);
}

void StormDriver::AnswerWrong() {
    PlayAnswer(true);
}

// The level's own answer (or its tempting wrong one) from tests/solutions, as it is written
// for a level just started, without its closing "quit".
void StormDriver::PlayAnswer(bool wrong) {
    const int level = CurrentLevel();
    if (h_->scene().name() != "Main" || level < 1) return;
    const auto script = solutions::ReadScript(level, wrong);
    if (!script) return;
    std::string text;
    std::istringstream lines(script->text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("quit", 0) != 0) text += line + "\n";
    Note("  level " + std::to_string(level));
    harness::PlayScript(*h_, text, {}, 60);
}

void StormDriver::Count() {
    tally_.frames = earlierFrames_ + static_cast<long>(h_->engine().frameCount());
    for (const std::string& line : h_->Log()) {
        tally_.levelSteps += line == "11111";
        tally_.chapterSteps += line == "22222";
    }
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
    report << "replay: wobblewit_storm --seed " << settings_.seed << " --events " << eventsRun_;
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
    h_->ResetSlowestFrame();
    slowestFrame_ = std::max(slowestFrame_, slowest);
    if (slowest > settings_.frameBoundSeconds)
        return Fail("a frame took " + std::to_string(slowest) + " s");
    const std::string scene = h_->scene().name();
    if (scene != "Main" && scene != "Menu") return Fail("the storm ended up in scene " + scene);
    // A scene loads at the end of a frame and starts in the next one, as a player sees it.
    for (int loads = 0; h_->engine().sceneGeneration() != indexedGeneration_ && loads < 3;
         ++loads) {
        if (!CheckSceneLoad()) return false;
        Frames(1);
    }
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
    if (const int level = CurrentLevel(); level >= 1 && level <= kPlayableLevelCount)
        visited_[static_cast<size_t>(level)] = true;
    return true;
}

int StormDriver::levelsVisited() const {
    return static_cast<int>(std::count(visited_.begin(), visited_.end(), true));
}

} // namespace storm
