#include "PhoneWhilePlaying.h"

#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"

namespace Wobblewit {

void PhoneWhilePlaying::Start() {
    if (LevelManager* levels = LevelManager::Instance()) lastHealth_ = levels->health;
    UIPresenters* presenter = UIPresenters::Instance();
    if (!presenter) return KeepAwake(true);
    Bind(presenter->pauseState.Subscribe([this](bool paused) { KeepAwake(!paused); }));
}

// The lives are a plain count the level manager keeps: a drop since the last frame is a loss.
void PhoneWhilePlaying::Update() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    const int health = levels->health;
    if (lastHealth_ >= 0 && health < lastHealth_ && Persistence::soundState.Value())
        engine::Application::Vibrate(kHeartLostBuzzMs);
    lastHealth_ = health;
}

void PhoneWhilePlaying::OnDisable() {
    KeepAwake(false);
}

void PhoneWhilePlaying::KeepAwake(bool on) {
    if (on == awake_) return;
    awake_ = on;
    engine::Application::KeepScreenOn(on);
}

} // namespace Wobblewit
