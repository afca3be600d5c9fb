#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

#include <functional>

namespace Wobblewit {

/// Runs one delayed action for the levels after a number of seconds of play. It counts in
/// fixed steps and stands still while the pause panel or the hint panel is open; a new wait
/// replaces the pending one.
class WaitManager : public engine::Behaviour, public engine::SingleInstance<WaitManager> {
  public:
    /// Calls `callback` once `delay` seconds of play have passed; a delay of 0 or less
    /// leaves nothing pending. Drops any wait pending before.
    void Wait(float delay, std::function<void()> callback);
    /// Drops the pending wait without running it.
    void StopWait();

  protected:
    void FixedUpdate() override;

  private:
    static bool PlayIsInterrupted();

    float delay = 0;
    std::function<void()> callback;
    /// Play time counted so far; kept in double so that long waits do not drift.
    double count = 0;
};

} // namespace Wobblewit
