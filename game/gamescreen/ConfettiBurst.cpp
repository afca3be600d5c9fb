/*
 * Plays one confetti burst per enabling: the resting places are recorded once, each enabling
 * rewinds the clock, and until the lifetime ends every piece's position, rotation and opacity are
 * derived from that clock.
 */
#include "ConfettiBurst.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Wobblewit {

// Place overwrites the anchored positions, so the starts are kept here; both lists share one
// index, so the pieces must be complete by now.
void ConfettiBurst::Awake() {
    for (const Piece& piece : pieces)
        starts_.push_back(piece.img->transform().AnchoredPosition());
}

void ConfettiBurst::OnEnable() {
    clock_ = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].img->gameObject().SetActive(true);
        Place(pieces[i], starts_[i], 1);
    }
}

void ConfettiBurst::Update() {
    if (clock_ >= lifetime) return;
    clock_ += engine::Time::deltaTime();
    const bool over = clock_ >= lifetime;
    // With a lifetime of 1.6 and a fade of 0.5 the quotient stays above 1, clamped to opaque,
    // until 1.1 seconds, and is one half at 1.35.
    const float alpha = std::clamp((lifetime - clock_) / fadeSeconds, 0.f, 1.f);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (over)
            pieces[i].img->gameObject().SetActive(false);
        else
            Place(pieces[i], starts_[i], alpha);
    }
}

// Each piece's place follows from the time alone, so a slow frame does not bend its path.
void ConfettiBurst::Place(Piece& piece, base::Vec2 start, float alpha) const {
    const float t = std::max(0.f, clock_ - piece.delay);
    const base::Vec2 at{start.x + piece.velocity.x * t,
                        start.y + piece.velocity.y * t - gravity * t * t / 2};
    engine::Transform& trf = piece.img->transform();
    trf.SetAnchoredPosition(at);
    trf.localRotation = piece.turn + piece.spin * t;
    piece.img->color.a = static_cast<std::uint8_t>(255 * alpha);
}

} // namespace Wobblewit
