#pragma once

#include "../base/Subscription.h"
#include "Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

/// The engine's own kinds of component that its per-frame walks look for. Each of those
/// classes marks itself when constructed, so the walks test a bit instead of casting.
enum class EngineRole : unsigned {
    Graphic = 1,
    Animator = 2,
    Camera = 4,
    Sprite = 8,
    Collider = 16,
    Mask = 32,
};

/// Base of every component. The engine calls its hooks: Awake on the object's first
/// activation, OnEnable/OnDisable when its effective state (own enabled flag and the
/// object's activity) changes, Start once before its first Update or FixedUpdate, Update
/// every frame, FixedUpdate every fixed step, OnDestroy when its object is destroyed.
/// Subscriptions bound with Bind end when it is switched off (its own enabled flag cleared or
/// its object deactivated), so it takes them again in OnEnable; the sequences it started end
/// when its object is deactivated.
class Behaviour {
  public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy: hooks and events reach it.
    bool isActiveAndEnabled() const { return effectiveOn_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent() const;

    /// Keeps a subscription until this behaviour is switched off (disabled, or its object
    /// deactivated) or destroyed.
    void Bind(base::Subscription subscription);

    /// Runs a timed sequence until its first wait; it goes on after the updates of later
    /// frames. Deactivating the object stops it at its next wait.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    /// Names a method so that an animation event can call it.
    void ExposeMethod(std::string name, std::function<void()> method);
    /// Calls the exposed method of that name; false when there is none.
    bool InvokeExposed(std::string_view name);

    std::weak_ptr<bool> AliveToken() const { return alive_; }

    bool HasRole(EngineRole role) const { return (roles_ & static_cast<unsigned>(role)) != 0; }

  protected:
    void AddRole(EngineRole role) { roles_ |= static_cast<unsigned>(role); }

    /// Runs once when added to its object, before any other hook, also while a scene is
    /// still being built.
    virtual void OnAttach() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    /// A box collider of this object began touching another one.
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    void EndBindings();
    void RunStart();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool effectiveOn_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    unsigned roles_ = 0;
    std::vector<base::Subscription> bindings_;
    std::vector<std::pair<std::string, std::function<void()>>> exposed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine

#include "GameObject.h"

namespace engine {
template <class T> T* Behaviour::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T> T* Behaviour::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

/// The behaviour as one of the engine's kinds (T has a `kRole`), or null.
template <class T> T* AsRole(Behaviour* b) {
    return b->HasRole(T::kRole) ? static_cast<T*>(b) : nullptr;
}
} // namespace engine
