#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/levels/kit/AnswerDisplayLevel.h"

namespace Wobblewit {

/// "Hitung Lebah": the bees to count are inside the nest, too small to see until the player
/// spreads two fingers over it and the nest grows past eight times its size.
class LevelHitungLebah : public AnswerDisplayLevel {
  public:
    LevelHitungLebah() : AnswerDisplayLevel("14", false) {}

    /// The nest picture, which the player pinches.
    engine::Transform* sarangLebahTrf = nullptr;
    /// The bees inside the nest.
    engine::GameObject* kumpulanLebahGmb = nullptr;
    /// A bee that peeks out of the door now and then, until the nest is large enough to see in.
    engine::GameObject* ngintipGmb = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Wobblewit
