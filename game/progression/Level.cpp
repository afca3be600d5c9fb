#include "Level.h"

// The progression issue fills these in with the audio manager, the presenter and the
// level manager.

namespace Wobblewit {

void Level::Keyboard(const std::string&) {}
void Level::Win(bool, bool) {}
void Level::Lose() {}

} // namespace Wobblewit
