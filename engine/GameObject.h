#pragma once

#include "Transform.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

/// A scene object: a name, an own active flag, a parent, ordered children and behaviours.
/// It is active in the hierarchy when it and all its ancestors are active. The scene owns
/// every object; destruction is deferred to the end of the frame.
class GameObject {
  public:
    GameObject(std::string name, Scene& scene, GameObject* parent);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Sets the own active flag; runs OnEnable/OnDisable (and Awake on a first activation) of
    /// every behaviour whose effective state changes, parents before children. Safe to call
    /// from any hook or handler, also on the object whose code is running.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    /// The first direct child with this name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    /// Scene path from the root, names joined by '/'.
    std::string Path() const;
    int SiblingIndex() const;

    /// Creates a child, active by default, at the end of the child list.
    GameObject& AddChild(std::string name);

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    }
    /// The nearest T, starting at this object and going up through its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The first T in this object's subtree, depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    /// Marks the object for destruction at the end of the frame.
    void Destroy();
    bool isDestroyed() const { return destroyRequested_; }

    std::weak_ptr<bool> AliveToken() const { return alive_; }

    /// Brings every behaviour in the subtree in line with its effective state.
    void RefreshSubtree();

  private:
    friend class Scene;
    friend class Behaviour;
    void Attach(std::unique_ptr<Behaviour> b);
    void RefreshOwn();
    void RemoveChild(GameObject* child);

    std::string name_;
    Scene& scene_;
    GameObject* parent_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
