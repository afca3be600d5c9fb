#include "TamatCelebration.h"

#include "engine/Engine.h"

#include <cmath>

namespace Wobblewit {

namespace {

constexpr float kSwayUnits = 40;
constexpr float kSwayPerSecond = 2.2f;
constexpr float kTwinklePerSecond = 3.0f;
constexpr float kTwinkleDepth = 0.18f;
/// The party moves thirty times a second: smooth enough for paper drifting down, and every
/// other frame then shows what is on the screen already, which the renderer does not draw again.
constexpr float kStepSeconds = 1.f / 30;

} // namespace

void TamatCelebration::Awake() {
    for (const Piece& piece : confetti)
        startPositions.push_back(piece.trf->AnchoredPosition());
}

void TamatCelebration::OnEnable() {
    clock = 0;
    pending = 0;
    for (std::size_t i = 0; i < confetti.size() && i < startPositions.size(); ++i)
        confetti[i].trf->SetAnchoredPosition(startPositions[i]);
}

void TamatCelebration::Update() {
    pending += engine::Time::deltaTime();
    // Two frames of about 1/60 s make a step, even when a display's frames come a little
    // early; one such frame alone does not.
    if (pending < kStepSeconds * 0.75f) return;
    const float dt = pending;
    pending = 0;
    clock += dt;
    for (Piece& piece : confetti)
        Fall(piece, dt);
    // Each star breathes a little out of step with its neighbour.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const float s =
            1 + kTwinkleDepth * std::sin(clock * kTwinklePerSecond + static_cast<float>(i) * 1.3f);
        stars[i]->localScale = {s, s, 1};
    }
}

void TamatCelebration::Fall(Piece& piece, float dt) {
    base::Vec2 at = piece.trf->AnchoredPosition();
    const float sway = std::cos(clock * kSwayPerSecond + piece.swayPhase) * kSwayUnits;
    at.x += sway * kSwayPerSecond * dt * 0.5f;
    at.y -= piece.fallSpeed * dt;
    if (at.y < bottom) at.y += top - bottom;
    piece.trf->SetAnchoredPosition(at);
    piece.trf->localRotation += piece.spin * dt;
}

} // namespace Wobblewit
