#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace platform::sdl {

/// The draw calls of one frame, kept so that a frame that would draw just what the screen
/// already shows is not drawn again: a still screen costs no drawing at all.
class FrameRecord {
  public:
    using Call = std::variant<QuadCommand, TextCommand>;

    void Begin(base::Color clear, base::Vec2 screen);
    void Add(const QuadCommand& cmd) { Keep(cmd); }
    void Add(const TextCommand& cmd) { Keep(cmd); }
    /// Whether this frame's calls are exactly those of the other, in the same order.
    bool Same(const FrameRecord& other) const;
    /// Whether both are drawn on a screen of one size, cleared to one colour.
    bool SameScreen(const FrameRecord& other) const {
        return clear_ == other.clear_ && screen_ == other.screen_;
    }

    base::Color clear() const { return clear_; }
    /// The calls in order; only the first `size()` are this frame's.
    const Call& at(std::size_t i) const { return calls_[i]; }
    std::size_t size() const { return count_; }

  private:
    // Calls are assigned over the ones of an earlier frame, so their texts keep their room.
    template <class Command> void Keep(const Command& cmd) {
        if (count_ < calls_.size())
            calls_[count_] = cmd;
        else
            calls_.emplace_back(cmd);
        ++count_;
    }

    std::vector<Call> calls_;
    std::size_t count_ = 0;
    base::Color clear_;
    base::Vec2 screen_;
};

} // namespace platform::sdl
