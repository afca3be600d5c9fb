#include "Level.h"

#include "LevelManager.h"
#include "game/audio/AudioManager.h"
#include "game/gamescreen/UIPresenters.h"

namespace Wobblewit {

namespace {
// A bare test scene may have no audio or game screen; the level still plays.
void PlaySfx(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(name);
}
} // namespace

void Level::Keyboard(const std::string&) {
    PlaySfx("Bubble");
}

void Level::Win(bool delay, bool skip) {
    if (skip) {
        if (LevelManager* manager = LevelManager::Instance()) manager->NextLevel();
        return;
    }
    PlaySfx("True");
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->ShowWin(delay);
}

void Level::Lose() {
    PlaySfx("False");
    if (LevelManager* manager = LevelManager::Instance()) manager->LoseHealth();
}

} // namespace Wobblewit
