#pragma once

#include <memory>

namespace engine {

/// A non-owning reference to a scene object or behaviour that reads as empty once its target
/// is gone, so nothing dangles across a destroy or a scene load.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(T* target)
        : target_(target), alive_(target ? target->AliveToken() : std::weak_ptr<bool>{}) {}

    T* Get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<bool> alive_;
};

} // namespace engine
