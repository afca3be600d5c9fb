// A level file with a typo in its name, as a newcomer might write one. It must not compile:
// the registration names no row of the level table. Only its test builds it.

#include "game/levels/LevelRegistry.h"

namespace Wobblewit {
namespace {
void BuildMisnamed(engine::GameObject&) {}
} // namespace

REGISTER_LEVEL("Ini Asepp", BuildMisnamed);

} // namespace Wobblewit
