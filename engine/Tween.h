#pragma once

#include "../base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class TweenManager;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce };

/// Returns the eased progress (0..1 in, about 0..1 out) through the tweeny library's curves.
float ApplyEase(Ease ease, float t);

/// A handle to a running tween; harmless once the tween has ended.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& SetDelay(float seconds);
    bool IsPlaying() const;
    void Kill();

  private:
    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

/// Tweens of local position, scale and scale shakes, advanced after the sequences. A tween
/// that reaches its end sets the exact end value and then runs its completion, in that frame.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    enum class Property { LocalPosition, LocalX, LocalY, Scale, ScaleX, ShakeScale };

    TweenHandle LocalMove(GameObject& target, base::Vec3 to, float duration);
    TweenHandle LocalMoveX(GameObject& target, float to, float duration);
    TweenHandle LocalMoveY(GameObject& target, float to, float duration);
    TweenHandle Scale(GameObject& target, base::Vec3 to, float duration);
    TweenHandle ScaleX(GameObject& target, float to, float duration);
    /// Shakes the scale about its value now; with fadeOut the swings shrink and it returns to
    /// where it started.
    TweenHandle ShakeScale(GameObject& target, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut);
    /// Stops every tween of the object; no completion runs.
    void Kill(GameObject& target);
    void Tick(float dt);
    int ActiveCount(const GameObject* target = nullptr) const;

    struct Tween;

  private:
    friend class TweenHandle;
    Tween* FindTween(std::uint64_t id);
    TweenHandle Add(std::unique_ptr<Tween> tween);
    TweenHandle Start(GameObject& target, Property property, base::Vec3 from, base::Vec3 to,
                      float duration);
    void Apply(Tween& t, float progress);

    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace engine
