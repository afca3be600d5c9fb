#pragma once

#include "../base/Signal.h"

#include <functional>

namespace engine {

/// Holds one value. Setting a different value notifies every subscriber synchronously before
/// the set returns; setting the value it already holds notifies nobody. A new subscriber gets
/// the current value at once. A set made from inside a notification wins: the older value is
/// not delivered to the subscribers that had not yet received it.
template <class T> class ReactiveProperty {
  public:
    explicit ReactiveProperty(T initial = T{}) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T v) {
        if (v == value_) return;
        value_ = std::move(v);
        const unsigned version = ++version_;
        const T delivered = value_;
        changed_.EmitWhile([&] { return version == version_; }, delivered);
    }

    /// Delivers the current value at once, then every change.
    base::Subscription Subscribe(std::function<void(const T&)> fn) {
        auto sub = changed_.Subscribe(fn);
        const T current = value_;
        fn(current);
        return sub;
    }

    int SubscriberCount() const { return changed_.ListenerCount(); }

    /// Sets the value without telling anyone: for putting class-wide values back in tests.
    void ResetSilently(T v) { value_ = std::move(v); }

  private:
    T value_;
    unsigned version_ = 0;
    base::Signal<const T&> changed_;
};

} // namespace engine
