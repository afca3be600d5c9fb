#pragma once

#include <functional>
#include <memory>

namespace engine {

/// One listener's registration with a signal or an observable value. Ending it (or letting the
/// signal die first) is always safe; ending it twice does nothing.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}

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

} // namespace engine
