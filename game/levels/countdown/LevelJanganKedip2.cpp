/*
 * Builds and registers a second countdown level on the screen builder and base class of the first.
 */
#include "LevelJanganKedip2.h"

#include "game/levels/LevelRegistry.h"

namespace Wobblewit {

namespace {

void BuildJanganKedip2(engine::GameObject& level) {
    // The solved sum must agree with the key "9" that the constructor passes on.
    BuildCountdownScreen(level, level.AddComponent<LevelJanganKedip2>(),
                         {{"jangan kedip lagi!\njawab soal yang muncul",
                           "don't blink again!\nanswer the sum that pops up"},
                          "7 + 2 = ?",
                          "7 + 2 = 9"});
}

} // namespace

REGISTER_LEVEL("Jangan Kedip 2", BuildJanganKedip2);

} // namespace Wobblewit
