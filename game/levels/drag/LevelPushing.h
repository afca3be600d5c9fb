#pragma once

#include "engine/Transform.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Pushing": a rock to push far away. Held down, it waits a moment, then shrinks into the
/// distance frame by frame; let go, it is back at once. Small enough, the level is won.
class LevelPushing : public Level {
  public:
    /// The rock is pressed; written by its LevelPushingImage.
    bool isDown = false;
    /// The rock that shrinks.
    engine::Transform* img = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void PutBack();

    /// Frames of the current press before the rock starts to move.
    int counter = 0;
    /// The rock is far enough: it stays there, and the win is reported once.
    bool isWon = false;
};

} // namespace Wobblewit
