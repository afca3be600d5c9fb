#include "SequenceScheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Engine time is summed from frame durations; a wait of 0.7 s must not miss its frame by
// a rounding error.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

SequenceScheduler::~SequenceScheduler() {
    for (auto& r : running_)
        if (r->handle) r->handle.destroy();
}

SequenceId SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->owner = &owner;
    r->handle = sequence.Release();
    if (!r->handle) return {};
    Running& ref = *r;
    running_.push_back(std::move(r));
    const SequenceId id{ref.id};
    Resume(ref);
    return id;
}

void SequenceScheduler::Resume(Running& r) {
    r.executing = true;
    r.handle.resume();
    r.executing = false;
    if (!r.handle) return; // stopped while it ran: Finish waited for us
    if (r.handle.done()) {
        Finish(r);
        return;
    }
    r.waitStart = clock_;
    r.waitFrame = frame_;
    r.waitSeconds = r.handle.promise().waitSeconds;
}

void SequenceScheduler::Finish(Running& r) {
    if (!r.handle) return;
    auto h = r.handle;
    r.handle = {};
    r.owner = nullptr;
    h.destroy();
}

void SequenceScheduler::Stop(SequenceId id) {
    for (auto& r : running_)
        if (r->id == id.value && r->handle) {
            if (r->executing)
                r->owner = nullptr; // finishes at its next wait
            else
                Finish(*r);
        }
}

void SequenceScheduler::StopAllOf(const Behaviour& owner) {
    for (auto& r : running_)
        if (r->owner == &owner && r->handle) {
            if (r->executing)
                r->owner = nullptr;
            else
                Finish(*r);
        }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    return std::any_of(running_.begin(), running_.end(),
                       [id](const auto& r) { return r->id == id.value && r->handle && r->owner; });
}

void SequenceScheduler::Tick() {
    // Index loop: a resumed step may start new sequences, which wait for a later frame.
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (!r.handle) continue;
        if (!r.owner) { // stopped during its own step
            Finish(r);
            continue;
        }
        if (r.waitFrame >= frame_) continue;
        if (clock_ - r.waitStart + kTimeEpsilon < r.waitSeconds) continue;
        Resume(r);
        if (r.handle && !r.owner) Finish(r);
    }
    std::erase_if(running_, [](const auto& r) { return !r->handle; });
}

int SequenceScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](const auto& r) { return r->handle && r->owner; }));
}

} // namespace engine
