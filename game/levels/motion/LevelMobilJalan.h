#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Mobil Jalan": a road scrolls down past a car, and tilting the phone steers the car. A
/// wall costs a life and starts the drive again; once the road has run out the level is won.
/// The drive is a world-space scene outside the level container, shown through the game
/// screen, and it stands still while the pause or hint panel is open.
class LevelMobilJalan : public Level {
  public:
    /// The driving scene (road, walls, car); shown by the level.
    engine::GameObject* gameplay = nullptr;
    /// The car.
    engine::Transform* mobilTrf = nullptr;
    /// The road, which scrolls toward the bottom.
    engine::Transform* jalanTrf = nullptr;

    /// The car touched a wall.
    void HitWall();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void PutAtStart();

    /// The drive is over: won, or crashed with no life left.
    bool isEnd = false;
    /// The fixed step of the last crash: a car touching two walls at once crashes once.
    int crashStep = -1;
};

} // namespace Wobblewit
