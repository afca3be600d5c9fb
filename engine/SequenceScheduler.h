/*
 * Keeps started coroutines in a list and resumes each one once its wait has passed, measured
 * against a clock and frame counter owned elsewhere. Starting a sequence runs its first step at
 * once; later steps come from the tick.
 */
#pragma once

#include "Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

/// Runs the timed sequences of every behaviour, after the frame's updates.
class SequenceScheduler {
  public:
    SequenceScheduler(const double& clock, const std::uint64_t& frame)
        : clock_(clock), frame_(frame) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    SequenceId Start(Behaviour& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAllOf(const Behaviour& owner);
    bool IsRunning(SequenceId id) const;
    /// Resumes every sequence whose wait is over.
    void Tick();
    int RunningCount() const;

  private:
    struct Running {
        std::uint64_t id = 0;
        // Null while the handle is still set means a stop was requested during the sequence's own
        // step, so destroying the coroutine has to wait.
        const Behaviour* owner = nullptr;
        Sequence::Handle handle{};
        double waitStart = 0;
        float waitSeconds = 0;
        std::uint64_t waitFrame = 0;
        bool executing = false;
    };
    void Resume(Running& r);
    void Finish(Running& r);

    // Held by reference, so the clock and frame counter must outlive the scheduler.
    const double& clock_;
    const std::uint64_t& frame_;
    std::uint64_t nextId_ = 1;
    // Entries are held by pointer so a running one keeps its address when a step starts another
    // sequence and the list grows.
    std::vector<std::unique_ptr<Running>> running_;
};

} // namespace engine
