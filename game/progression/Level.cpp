#include "Level.h"

#include "LevelManager.h"
#include "WaitManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/audio/SceneSound.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/widgets/AnswerPop.h"

#include <memory>

namespace Wobblewit {

// A bare test scene may have no audio or game screen; the level still plays.
void Level::PlaySfx(const std::string& name) {
    SceneSound::Play(name);
}

void Level::PlayBubble() {
    SceneSound::Bubble();
}

void Level::Keyboard(const std::string&) {
    PlayBubble();
}

void Level::Win(bool delay, bool skip) {
    if (skip) {
        if (LevelManager* manager = LevelManager::Instance()) manager->NextLevel();
        return;
    }
    PlaySfx("True");
    if (answering_) PopRightAnswer(answering_->gameObject());
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->ShowWin(delay);
}

void Level::Lose() {
    PlaySfx("False");
    if (LevelManager* manager = LevelManager::Instance()) manager->LoseHealth();
}

void Level::OnTap(engine::Button* button, std::string_view field, std::function<void()> onTap) {
    OnSilentTap(button, field, [onTap = std::move(onTap)] {
        PlayBubble();
        if (onTap) onTap();
    });
}

void Level::OnSilentTap(engine::Button* button, std::string_view field,
                        std::function<void()> onTap) {
    if (!button) {
        engine::Debug::Log("Level: " + gameObject().Path() + " has no " + std::string(field) +
                           "; its taps do nothing");
        return;
    }
    // A win inside the handler answers this tap: the button is the thing that pops.
    Bind(button->onClick().Subscribe([this, button, onTap = std::move(onTap)] {
        answering_ = button;
        if (onTap) onTap();
        answering_ = nullptr;
    }));
}

// The flag is one of this level's bindings, so it drops when the level is switched off.
void Level::WaitThen(float seconds, std::function<void()> action) {
    WaitManager* waits = WaitManager::Instance();
    if (!waits) {
        engine::Debug::Log("Level: " + gameObject().Path() + " found no wait timer");
        return;
    }
    auto stillOn = std::make_shared<bool>(true);
    Bind(base::Subscription(stillOn));
    waits->Wait(seconds, [stillOn, action = std::move(action)] {
        if (*stillOn && action) action();
    });
}

} // namespace Wobblewit
