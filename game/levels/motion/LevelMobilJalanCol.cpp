#include "LevelMobilJalanCol.h"

#include "LevelMobilJalan.h"
#include "engine/GameObject.h"

namespace Wobblewit {

// The wall pieces touch one another where the road bends; only the car counts.
void LevelMobilJalanCol::OnTriggerEnter2D(engine::GameObject& other) {
    if (other.name() == "Mobil" && levelMobilJalan) levelMobilJalan->HitWall();
}

} // namespace Wobblewit
