#pragma once

#include "Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace base {

/// A list of listeners called synchronously in the order they subscribed. Listeners may
/// subscribe, unsubscribe or emit again from inside a call: a listener added during an emit
/// is not called by that emit, one removed during it is not called after its removal.
template <class... Args> class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener fn) {
        auto entry = std::make_shared<Entry>();
        entry->alive = std::make_shared<bool>(true);
        entry->fn = std::move(fn);
        Prune();
        entries_.push_back(entry);
        return Subscription(entry->alive);
    }

    void Emit(Args... args) {
        EmitWhile([] { return true; }, args...);
    }

    /// Emits, but stops before the next listener once keepGoing() turns false.
    template <class Pred> void EmitWhile(Pred keepGoing, Args... args) {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!keepGoing()) return;
            if (*entry->alive) entry->fn(args...);
        }
    }

    int ListenerCount() const {
        int n = 0;
        for (const auto& entry : entries_)
            n += *entry->alive ? 1 : 0;
        return n;
    }

  private:
    struct Entry {
        std::shared_ptr<bool> alive;
        Listener fn;
    };
    void Prune() {
        std::erase_if(entries_, [](const auto& e) { return !*e->alive; });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

/// The clicks of one on-screen button.
using ClickStream = Signal<>;

} // namespace base
