#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Scene;
class BoxCollider2D;

/// Finds box colliders that began touching in this fixed step and tells both objects.
class Physics2D {
  public:
    void Step(Scene& scene);
    void Reset() { touching_.clear(); }
    static bool Overlap(const BoxCollider2D& a, const BoxCollider2D& b);

  private:
    std::set<std::pair<const void*, const void*>> touching_;
};

} // namespace engine
