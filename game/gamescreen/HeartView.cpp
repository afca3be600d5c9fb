/*
 * Switches one heart between picture cycling while the life remains and an Animator once it is
 * lost, with Start, Lose and Restart each fetching the components through LookUp, whichever comes
 * first.
 */
#include "HeartView.h"

#include "game/audio/AudioManager.h"
#include "game/widgets/ChangingImages.h"

namespace Wobblewit {

void HeartView::Awake() {
    ExposeMethod("BloodSound", [this] { BloodSound(); });
    ExposeMethod("StopAnim", [this] { StopAnim(); });
}

void HeartView::Start() {
    LookUp();
    if (changingImages) changingImages->SetEnabled(true);
    if (anim) anim->SetEnabled(false);
}

// A level may take a heart in the very frame the screen appears, before Start has run.
void HeartView::LookUp() {
    if (lookedUp_) return;
    // Set before the search, so the components are sought, and a missing one logged, only once;
    // later calls go on with whatever was found, hence their null checks.
    lookedUp_ = true;
    anim = GetComponent<engine::Animator>();
    changingImages = GetComponent<ChangingImages>();
    img = GetComponent<engine::Image>();
    if (!anim || !changingImages || !img)
        engine::Debug::Log("HeartView: " + gameObject().Path() +
                           " needs an image, a ChangingImages and an Animator");
}

void HeartView::Lose() {
    LookUp();
    if (changingImages) changingImages->SetEnabled(false);
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Play("Heart", 0, 0);
}

void HeartView::Restart() {
    LookUp();
    if (changingImages) changingImages->SetEnabled(true);
    if (anim) anim->SetEnabled(false);
    if (img) img->color = base::Color::White();
}

void HeartView::BloodSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("Blood");
}

// Cycling is not resumed here: after Lose both stay off until Restart.
void HeartView::StopAnim() {
    if (anim) anim->SetEnabled(false);
}

} // namespace Wobblewit
