#include "WaitManager.h"

#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"

#include <utility>

namespace Wobblewit {

namespace {
// Steps of 0.02 s and delays given as floats do not add up exactly; a wait of 1 s is due
// after 50 steps, not 51.
constexpr double kTolerance = 1e-4;
} // namespace

void WaitManager::Wait(float newDelay, std::function<void()> newCallback) {
    delay = newDelay;
    callback = std::move(newCallback);
    count = 0;
}

void WaitManager::StopWait() {
    delay = 0;
    count = 0;
    callback = nullptr;
}

bool WaitManager::PlayIsInterrupted() {
    const UIPresenters* presenters = UIPresenters::Instance();
    return presenters && (presenters->pauseState.Value() || presenters->bantuanState.Value());
}

void WaitManager::FixedUpdate() {
    if (delay <= 0 || PlayIsInterrupted()) return;
    count += engine::Engine::kFixedStep;
    if (count + kTolerance < delay) return;
    // Cleared before the action runs, so that the action may schedule the next wait.
    delay = 0;
    count = 0;
    auto due = std::exchange(callback, nullptr);
    if (due) due();
}

} // namespace Wobblewit
