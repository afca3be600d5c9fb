#pragma once

#include "GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

/// The loaded world: root objects under a hidden scene root, built by a registered builder.
/// The scene root stays inactive while the builder runs, so nothing wakes up half-built.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    GameObject& CreateRoot(std::string name);
    GameObject& root() const { return *root_; }
    /// An object by its path of names from a root object ("Canvas/Panel/Button").
    GameObject* Find(std::string_view path) const;

    /// The first behaviour of type T on an object active in the hierarchy, depth first.
    template <class T> T* FindObjectOfType() const {
        return root_->GetComponentInChildren<T>(false);
    }

    void QueueDestroy(GameObject* object);
    /// Frees the objects destroyed this frame: disabled, OnDestroy, then deleted.
    void FlushDestroyed();

    /// Wakes the built scene up: Awake and OnEnable everywhere that is active.
    void Activate();
    /// Disables every object (ending subscriptions and sequences), then runs OnDestroy.
    void Unload();

  private:
    void DestroyHooks(GameObject& object);

    Engine& engine_;
    std::string name_;
    std::unique_ptr<GameObject> root_;
    std::vector<GameObject*> pendingDestroy_;
};

using SceneBuilder = std::function<void(Scene&)>;

/// Scene builders by name, filled by file-scope registrations and by tests.
class SceneRegistry {
  public:
    static bool Register(const std::string& name, SceneBuilder builder);
    static const SceneBuilder* Find(const std::string& name);
    /// The names of every registered scene, in alphabetical order.
    static std::vector<std::string> Names();
};

} // namespace engine
