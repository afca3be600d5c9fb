#pragma once

#include <coroutine>
#include <cstdint>

namespace engine {

/// A timed sequence: a coroutine run by a behaviour (`StartSequence`) that waits with
/// `co_await Seconds(t)` or `co_await NextFrame()` between its steps.
class Sequence {
  public:
    struct promise_type {
        float waitSeconds = 0;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    /// Hands the coroutine over to the scheduler.
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

  private:
    Handle handle_{};
};

/// Waits until at least this many seconds of engine time have passed (never less than a frame).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = 0; }
    void await_resume() const noexcept {}
};

/// Identifies a started sequence; stays harmless after the sequence has ended.
struct SequenceId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

} // namespace engine
