#include "LevelSkip.h"

#include "game/audio/AudioManager.h"

namespace Wobblewit {

// The next level is switched on inside this tap, so nothing may follow the win.
void LevelSkip::OnEnable() {
    Bind(acceptBtn->onClick().Subscribe([this] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("Bubble");
        Win(false, true);
    }));
}

} // namespace Wobblewit
