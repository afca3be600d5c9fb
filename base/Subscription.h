#pragma once

#include <memory>

namespace base {

/// One listener's registration with a signal or an observable value. It owns the
/// registration: the listener stays until this object is destroyed or ends it, so keep it in
/// a field, hand it to a behaviour with `Bind`, or move it on. Ending it (or letting the
/// signal die first) is always safe; ending it twice does nothing.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
    ~Subscription() { Unsubscribe(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : alive_(std::move(other.alive_)) {}
    /// Ends the registration held so far, then takes over the other one.
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            alive_ = std::move(other.alive_);
        }
        return *this;
    }

    void Unsubscribe() {
        if (auto flag = alive_.lock()) *flag = false;
        alive_.reset();
    }
    bool IsActive() const {
        auto flag = alive_.lock();
        return flag && *flag;
    }

  private:
    std::weak_ptr<bool> alive_;
};

} // namespace base
