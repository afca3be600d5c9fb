#include "LevelStopMobil.h"

#include "engine/Engine.h"
#include "game/audio/AudioManager.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

/// The effects stay silent this long after the win.
constexpr float kMuteSeconds = 0.7f;

} // namespace

void LevelStopMobil::Awake() {
    ExposeMethod("Falling", [this] { Falling(); });
    ExposeMethod("Fall", [this] { Fall(); });
    ExposeMethod("CheckHealth", [this] { CheckHealth(); });
}

void LevelStopMobil::OnEnable() {
    anim = GetComponent<engine::Animator>();
    ablePause = false;
    if (!anim) {
        engine::Debug::Log("LevelStopMobil: " + gameObject().Path() + " has no animation");
        return;
    }
    anim->SetEnabled(true);
    // Every visit starts the drive from the left again.
    anim->Play(kDriveState);
    // The car stands still while the hint panel is open.
    if (UIPresenters* presenters = UIPresenters::Instance())
        Bind(presenters->bantuanState.Subscribe([this](bool open) { anim->SetEnabled(!open); }));
}

void LevelStopMobil::Pausing() {
    if (!ablePause || !anim) return;
    anim->SetEnabled(false);
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->SfxMute();
    // Started before the win, so that the praise 0.7 s later is heard again.
    if (audio) StartSequence(UnmuteCor());
    Win(false, false);
}

engine::Sequence LevelStopMobil::UnmuteCor() {
    co_await engine::Seconds(kMuteSeconds);
    if (AudioManager* audio = AudioManager::Instance()) audio->SfxUnmute();
}

void LevelStopMobil::Falling() {
    PlaySfx("Motor");
    ablePause = true;
}

void LevelStopMobil::Fall() {
    PlaySfx("Explosion");
    Lose();
    ablePause = false;
}

// With no life left the scene stops on its crash.
void LevelStopMobil::CheckHealth() {
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->health <= 0 && anim) anim->SetEnabled(false);
}

namespace {

constexpr float kCliffTop = -40;
constexpr float kCliffEdge = 110;
/// The cliff and the water reach down past the foot of the screen.
constexpr float kGroundFoot = -1000;
constexpr float kCarSize = 230;
constexpr float kCarY = kCliffTop + 78;
constexpr base::Vec2 kCrashAt{350, -470};
constexpr base::Color kSoil{150, 102, 64, 255};
constexpr base::Color kGrass{96, 178, 82, 255};
constexpr base::Color kRoad{88, 84, 96, 255};
constexpr base::Color kWater{84, 160, 255, 255};

// Times of the car's run, in seconds of its looping clip.
constexpr float kReachEdge = 2.6f;
constexpr float kTipped = 3.0f;
constexpr float kCrash = 3.9f;
constexpr float kLoop = 6.5f;

// The drive: a bumpy ride to the edge, the tip over it, the fall and the blast; then a new
// car comes from the left. The three events tell the level where the car is.
engine::AnimationClip DriveClip() {
    engine::AnimationClip clip;
    clip.name = LevelStopMobil::kDriveState;
    clip.length = kLoop;
    clip.loop = true;
    std::vector<std::pair<float, base::Vec3>> path;
    constexpr int kBumps = 8;
    for (int i = 0; i <= kBumps; ++i) {
        const float t = kReachEdge * static_cast<float>(i) / kBumps;
        const float x = -660 + (kCliffEdge + 660) * static_cast<float>(i) / kBumps;
        path.push_back({t, {x, kCarY + (i % 2 ? 7.f : 0.f), 0}});
    }
    path.push_back({kTipped, {kCliffEdge + 90, kCarY - 30, 0}});
    path.push_back({3.45f, {kCliffEdge + 170, -170, 0}});
    path.push_back({kCrash, {kCrashAt.x, kCrashAt.y, 0}});
    clip.Position("Play/Mobil", path);
    clip.Rotation("Play/Mobil", {{0, 0}, {kReachEdge, 0}, {kTipped, -28}, {kCrash, -110}});
    clip.Active("Play/Mobil", {{0, true}, {kCrash, false}});
    clip.Active("Play/Ledakan", {{0, false}, {kCrash, true}, {5.3f, false}});
    clip.Scale("Play/Ledakan",
               {{kCrash, {0.3f, 0.3f, 1}}, {4.1f, {1.2f, 1.2f, 1}}, {5.3f, {0.8f, 0.8f, 1}}});
    clip.Event(kReachEdge, "Falling");
    clip.Event(kCrash, "Fall");
    clip.Event(4.4f, "CheckHealth");
    return clip;
}

// The sky, the cliff with its road and the ravine below with water at its foot.
void BuildLandscape(engine::GameObject& area) {
    Ui::Emoji(area, "Matahari", "☀️", {380, 300}, 150);
    Ui::Emoji(area, "Awan1", "☁️", {-330, 290}, 170);
    Ui::Emoji(area, "Awan2", "☁️", {120, 200}, 120);
    Ui::Picture(area, "Air", Art::ShapeSprite(Art::Shape::Plain), {400, (-500 + kGroundFoot) / 2},
                {560, -500 - kGroundFoot}, kWater);
    Ui::Emoji(area, "Ombak", "🌊", {400, -520}, 110);
    Ui::Emoji(area, "Batu", "🪨", {250, -560}, 120);
    const float cliffWidth = kCliffEdge + 560;
    Ui::Picture(area, "Tebing", Art::ShapeSprite(Art::Shape::Plain),
                {kCliffEdge - cliffWidth / 2, (kCliffTop + kGroundFoot) / 2},
                {cliffWidth, kCliffTop - kGroundFoot}, kSoil);
    Ui::Picture(area, "Rumput", Art::ShapeSprite(Art::Shape::Bar),
                {kCliffEdge - cliffWidth / 2, kCliffTop - 8}, {cliffWidth, 40}, kGrass);
    Ui::Picture(area, "Jalan", platform::Sprite{}, {kCliffEdge - cliffWidth / 2, kCliffTop + 4},
                {cliffWidth, 16}, kRoad);
    Ui::Emoji(area, "Pohon", "🌳", {-420, kCliffTop + 110}, 200);
    engine::GameObject& sign =
        Ui::Node(area, "Rambu", {kCliffEdge - 90, kCliffTop + 120}, {200, 200});
    Ui::Picture(sign, "Tiang", platform::Sprite{}, {0, -50}, {14, 140}, kRoad);
    Ui::Emoji(sign, "Awas", "⚠️", {0, 40}, 110);
}

void BuildStopMobil(engine::GameObject& level) {
    level.AddComponent<LevelStopMobil>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"tolong, stop mobilnya!", "help, stop the car!"}));
    BuildLandscape(area);

    // the car, turned to drive to the right, and the blast where it lands
    {
        engine::GameObject& car = Ui::Node(area, "Mobil", {-660, kCarY}, {kCarSize, kCarSize});
        Ui::Emoji(car, "Gambar", "🚗", {0, 0}, kCarSize).transform().localScale = {-1, 1, 1};
        Ui::Emoji(area, "Ledakan", "💥", kCrashAt, 330).gameObject().SetActive(false);
    }

    level.AddComponent<engine::Animator>().AddState(DriveClip());
}

} // namespace

REGISTER_LEVEL("Stop Mobil", BuildStopMobil);

} // namespace Wobblewit
