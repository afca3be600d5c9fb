#include "LevelPushing.h"

#include "LevelPushingImage.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

constexpr float kNearScale = 1.6f;
/// Frames a press is held before the rock starts to move.
constexpr int kLeadFrames = 51;
constexpr float kStepPerFrame = 0.005f;
constexpr float kFarScale = 0.75f;

} // namespace

// isDown is the rock's to write: it stays as the finger left it.
void LevelPushing::OnEnable() {
    isWon = false;
    PutBack();
}

void LevelPushing::PutBack() {
    counter = 0;
    if (img) img->localScale = {kNearScale, kNearScale, 1};
}

// Counted in frames, not seconds: the push is as long on every phone at the same rate.
void LevelPushing::Update() {
    if (isWon || !img) return;
    if (!isDown) {
        PutBack();
        return;
    }
    if (counter < kLeadFrames) {
        ++counter;
        return;
    }
    const base::Vec3 s = img->localScale;
    img->localScale = {s.x - kStepPerFrame, s.y - kStepPerFrame, 1};
    if (img->localScale.x < kFarScale) {
        isWon = true;
        Win(false, false);
    }
}

namespace {

void BuildPushing(engine::GameObject& level) {
    auto& pushing = level.AddComponent<LevelPushing>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area,
                      Say({"dorong batunya\nsampe jauh!", "push the rock\nreally far away!"}));

    // the road into the distance, and the rock on it
    {
        engine::GameObject& road = LevelUi::PictureArea(area, -560);
        Ui::Picture(road, "Jalan", Art::ShapeSprite(Art::Shape::Panel), {0, -40}, {760, 760},
                    base::Color{214, 196, 160, 255});
        Ui::Emoji(road, "Gunung", "⛰️", {-210, 250}, 170);
        Ui::Emoji(road, "Pohon", "🌳", {230, 240}, 150);
        engine::Image& rock = Ui::Emoji(road, "Batu", "🪨", {0, -40}, 300);
        rock.raycastTarget = true;
        Ui::WobbleEmoji(rock, "🪨");
        rock.gameObject().AddComponent<LevelPushingImage>().levelPushing = &pushing;
        pushing.img = &rock.transform();
    }
}

} // namespace

REGISTER_LEVEL("Pushing", BuildPushing);

} // namespace Wobblewit
