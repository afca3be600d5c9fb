#pragma once

#include "engine/Behaviour.h"
#include "engine/Transform.h"

#include <vector>

namespace Wobblewit {

/// The ending's party: confetti that falls and turns, over and over, and stars that twinkle.
/// Every piece starts from where the scene placed it, each time the ending is shown.
class TamatCelebration : public engine::Behaviour {
  public:
    struct Piece {
        engine::Transform* trf = nullptr;
        float fallSpeed = 0; ///< canvas units a second
        float spin = 0;      ///< degrees a second
        float swayPhase = 0; ///< radians
    };
    std::vector<Piece> confetti;
    std::vector<engine::Transform*> stars;
    /// Confetti that falls below this y comes back in at `top`.
    float top = 1000;
    float bottom = -1000;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Fall(Piece& piece, float dt);

    std::vector<base::Vec2> startPositions;
    float clock = 0;
    float pending = 0; ///< time not yet moved by
};

} // namespace Wobblewit
