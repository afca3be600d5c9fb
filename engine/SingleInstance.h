#pragma once

#include "Engine.h"
#include "Ref.h"

#include <cstdint>

namespace engine {

/// Gives a behaviour class a class-wide `Instance()`: the one object of that class in the
/// loaded scene, found among active objects on first use and cached; searched again once the
/// cached one is gone or another scene has been loaded.
template <class T> class SingleInstance {
  public:
    static T* Instance() {
        if (!Engine::HasCurrent()) return nullptr;
        Engine& engine = Engine::Current();
        if (!cache_.Get() || generation_ != engine.sceneGeneration() || engineOf_ != &engine) {
            Scene* scene = engine.scene();
            cache_ = scene ? scene->FindObjectOfType<T>() : nullptr;
            generation_ = engine.sceneGeneration();
            engineOf_ = &engine;
        }
        return cache_.Get();
    }

  private:
    static inline Ref<T> cache_;
    static inline std::uint64_t generation_ = 0;
    static inline const Engine* engineOf_ = nullptr;
};

} // namespace engine
