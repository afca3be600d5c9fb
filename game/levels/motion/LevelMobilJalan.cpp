#include "LevelMobilJalan.h"

#include "MobilJalanRoad.h"
#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

constexpr base::Vec3 kRoadStart{0, 2.75f, -0.2f};
constexpr base::Vec3 kCarStart{-0.85f, -2.85f, -0.4f};
/// Per frame, not per second: the drive is counted in frames.
constexpr float kRoadStep = 0.02f;
constexpr float kSteering = 0.1f;
/// Once the road is below this, it has run out: 588 frames from the start.
constexpr float kRoadEndY = -9;

bool PlayIsHeld() {
    UIPresenters* presenters = UIPresenters::Instance();
    return presenters && (presenters->pauseState.Value() || presenters->bantuanState.Value());
}

} // namespace

void LevelMobilJalan::OnEnable() {
    if (gameplay) {
        gameplay->SetActive(true);
        // The game screen puts the drive away when the player goes on after the win.
        if (UIPresenters* presenters = UIPresenters::Instance())
            presenters->recentGameplay = gameplay;
    }
    isEnd = false;
    crashStep = -1;
    PutAtStart();
    PlaySfx("Motor");
}

// Left without its success panel (a retry after the last crash), the drive is put away
// here, or it would go on drawing behind the levels that follow.
void LevelMobilJalan::OnDisable() {
    if (gameplay) gameplay->SetActive(false);
}

void LevelMobilJalan::Update() {
    if (isEnd || PlayIsHeld() || !jalanTrf || !mobilTrf) return;
    jalanTrf->Translate({0, -kRoadStep, 0});
    mobilTrf->Translate({kSteering * engine::Input::acceleration().x, 0, 0});
    if (jalanTrf->localPosition.y >= kRoadEndY) return;
    isEnd = true;
    Win(false, false);
}

void LevelMobilJalan::HitWall() {
    const int step = engine::Engine::Current().fixedStepCount();
    if (!isActiveAndEnabled() || isEnd || step == crashStep) return;
    crashStep = step;
    Lose();
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->health <= 0) {
        isEnd = true; // the car stays where it crashed, under the lose panel
        return;
    }
    PlaySfx("Motor");
    PutAtStart();
}

void LevelMobilJalan::PutAtStart() {
    if (jalanTrf) jalanTrf->localPosition = kRoadStart;
    if (mobilTrf) mobilTrf->localPosition = kCarStart;
}

namespace {

// The level's own piece on the canvas is the question, on a card over the top of the road;
// the road itself is a world of its own, shown through the game screen.
void BuildMobilJalan(engine::GameObject& level) {
    auto& mobil = level.AddComponent<LevelMobilJalan>();
    engine::GameObject& area = LevelUi::PlayArea(level);

    // the question on its card
    {
        engine::GameObject& card =
            Ui::Panel(area, "Soal", {0, LevelUi::kQuestionY + 40}, {900, 220}, Art::Palette::Paper);
        const std::string question =
            Say({"setirin mobilnya\nsampe garis finish!", "steer the car\nto the finish line!"});
        Ui::WobbleFonts(Ui::Label(card, "Question", question, {0, 0}, {860, 200}, {64}));
    }

    // the drive
    {
        const MobilJalanRoad::DrivingScene drive = MobilJalanRoad::Build(level.scene(), mobil);
        mobil.gameplay = drive.gameplay;
        mobil.jalanTrf = drive.road;
        mobil.mobilTrf = drive.car;
    }
}

} // namespace

REGISTER_LEVEL("Mobil Jalan", BuildMobilJalan);

} // namespace Wobblewit
