#pragma once

// The driving scene of "Mobil Jalan", in world units under its own camera: 5 units above
// and below the camera fill the canvas box. The road's own y runs from -10 to 16; from the
// start layout (road at y 2.75, car at x -0.85, y -2.85) to the end of the drive (road at
// y -9) the car passes road y -5.6 to 6.15: a straight start, a bend to the right, an S back
// to the left and the finish line at road y 5.9.

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Wobblewit {

class LevelMobilJalan;

namespace MobilJalanRoad {

struct DrivingScene {
    engine::GameObject* gameplay = nullptr;
    engine::Transform* road = nullptr;
    engine::Transform* car = nullptr;
};

/// The centre of the road at a height of the road's own space.
float CentreAt(float roadY);
/// Half the road's width, wall to wall.
inline constexpr float kHalfWidth = 1.4f;

/// Builds the scene as the root "MobilJalan", hidden: its camera, the grass, the road
/// "Jalan" with its walls, and the car "Mobil". Each wall tells `level` of a crash.
DrivingScene Build(engine::Scene& scene, LevelMobilJalan& level);

} // namespace MobilJalanRoad

} // namespace Wobblewit
