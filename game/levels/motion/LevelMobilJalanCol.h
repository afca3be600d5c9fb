#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

class LevelMobilJalan;

/// On each wall of the road in "Mobil Jalan": the car touching it is a crash. Anything else
/// that touches the wall is ignored.
class LevelMobilJalanCol : public engine::Behaviour {
  public:
    /// The level to tell about a crash; it lives as long as the scene.
    LevelMobilJalan* levelMobilJalan = nullptr;

    void OnTriggerEnter2D(engine::GameObject& other) override;
};

} // namespace Wobblewit
