/*
 * Animates position and scale fields of game objects over time. The factory methods record the
 * start value, and Add gives the tween an id and stores it; Tick then advances the live ones,
 * turns elapsed time into progress and lets Apply write the field. Handles carry a manager pointer
 * and an id that is looked up on each call, so a finished tween is simply not found. Ending or
 * killing a tween only sets its flag; Tick erases flagged tweens after its loop, so nothing is
 * removed while completions run.
 */
#include "Tween.h"

#include "Engine.h"
#include "GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint> // tweeny needs the fixed-width integers declared first
#include <tweeny/easing.h>

namespace engine {

float ApplyEase(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return E::linear.run(t, 0.f, 1.f);
    case Ease::InQuad:
        return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad:
        return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad:
        return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::OutCubic:
        return E::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutSine:
        return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::OutBack:
        return E::backOut.run(t, 0.f, 1.f);
    case Ease::OutBounce:
        return E::bounceOut.run(t, 0.f, 1.f);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

struct TweenManager::Tween {
    std::uint64_t id = 0;
    GameObject* target = nullptr;
    // The raw target pointer may outlive its object, so Tick checks this token before Apply
    // touches the target.
    std::weak_ptr<bool> targetAlive;
    Property property = Property::LocalPosition;
    base::Vec3 from, to;
    float duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    std::vector<base::Vec3> shakePoints; ///< offsets from `from`, the last one zero when fading out
    bool killed = false;
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = manager_ ? manager_->FindTween(id_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* t = manager_ ? manager_->FindTween(id_) : nullptr) t->onComplete = std::move(fn);
    return *this;
}

// The start value was taken when the tween was created; a delay does not make it pick up later
// changes of the target.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = manager_ ? manager_->FindTween(id_) : nullptr) t->delay = seconds;
    return *this;
}

bool TweenHandle::IsPlaying() const {
    return manager_ && manager_->FindTween(id_) != nullptr;
}

void TweenHandle::Kill() {
    if (auto* t = manager_ ? manager_->FindTween(id_) : nullptr) t->killed = true;
}

TweenManager::Tween* TweenManager::FindTween(std::uint64_t id) {
    // Killed tweens stay in the list until Tick erases them but count as gone here, so IsPlaying
    // is false right after Kill.
    for (auto& t : tweens_)
        if (t->id == id && !t->killed) return t.get();
    return nullptr;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    tween->id = nextId_++;
    tween->targetAlive = tween->target->AliveToken();
    const std::uint64_t id = tween->id;
    tweens_.push_back(std::move(tween));
    return TweenHandle(this, id);
}

TweenHandle TweenManager::Start(GameObject& target, Property property, base::Vec3 from,
                                base::Vec3 to, float duration) {
    auto t = std::make_unique<Tween>();
    t->target = &target;
    t->property = property;
    t->from = from;
    t->to = to;
    t->duration = duration;
    return Add(std::move(t));
}

TweenHandle TweenManager::LocalMove(GameObject& target, base::Vec3 to, float duration) {
    return Start(target, Property::LocalPosition, target.transform().localPosition, to, duration);
}

TweenHandle TweenManager::LocalMoveX(GameObject& target, float to, float duration) {
    // Apply writes only x for this property, so a LocalMoveY can run on the same object at the
    // same time.
    return Start(target, Property::LocalX, target.transform().localPosition, {to, 0, 0}, duration);
}

TweenHandle TweenManager::LocalMoveY(GameObject& target, float to, float duration) {
    return Start(target, Property::LocalY, target.transform().localPosition, {0, to, 0}, duration);
}

TweenHandle TweenManager::Scale(GameObject& target, base::Vec3 to, float duration) {
    return Start(target, Property::Scale, target.transform().localScale, to, duration);
}

TweenHandle TweenManager::ScaleX(GameObject& target, float to, float duration) {
    return Start(target, Property::ScaleX, target.transform().localScale, {to, 0, 0}, duration);
}

TweenHandle TweenManager::ShakeScale(GameObject& target, float duration, float strength,
                                     int vibrato, float randomness, bool fadeOut) {
    auto t = std::make_unique<Tween>();
    t->target = &target;
    t->property = Property::ShakeScale;
    t->from = target.transform().localScale;
    t->to = t->from;
    t->duration = duration;
    t->ease = Ease::Linear;
    // Swings in random directions, each turned at most `randomness` degrees from the
    // opposite of the last one, shrinking to nothing when fading out.
    const int points = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    float angle = Random::Value() * 360.f;
    for (int i = 0; i < points; ++i) {
        // An exact zero as the last point makes Apply end on the scale the shake began with.
        if (i == points - 1 && fadeOut) {
            t->shakePoints.push_back({0, 0, 0});
            break;
        }
        // Vibrato 10 over 0.5 s makes five points: 1, 0.75, 0.5 and 0.25 times the strength, then
        // the zero above. The minimum of two points keeps the divisor from being zero.
        const float fade =
            fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(points - 1) : 1.f;
        const float rad = angle * 3.14159265f / 180.f;
        const float len = strength * fade;
        t->shakePoints.push_back({std::cos(rad) * len, std::sin(rad) * len, 0});
        angle += 180.f + (Random::Value() * 2.f - 1.f) * randomness;
    }
    return Add(std::move(t));
}

void TweenManager::Kill(GameObject& target) {
    for (auto& t : tweens_)
        if (t->target == &target) t->killed = true;
}

void TweenManager::Apply(Tween& t, float progress) {
    Transform& tr = t.target->transform();
    // A shake stays linear in time even if SetEase was called on its handle.
    const float e = t.property == Property::ShakeScale ? progress : ApplyEase(t.ease, progress);
    switch (t.property) {
    case Property::LocalPosition:
        tr.localPosition = t.from + (t.to - t.from) * e;
        break;
    case Property::LocalX:
        tr.localPosition.x = base::Lerp(t.from.x, t.to.x, e);
        break;
    case Property::LocalY:
        tr.localPosition.y = base::Lerp(t.from.y, t.to.y, e);
        break;
    case Property::Scale:
        tr.localScale = t.from + (t.to - t.from) * e;
        break;
    case Property::ScaleX:
        tr.localScale.x = base::Lerp(t.from.x, t.to.x, e);
        break;
    case Property::ShakeScale: {
        const auto& pts = t.shakePoints;
        // Each point takes an equal share of the time, and the first swing starts from no offset.
        // With five points, progress 0.5 gives pos 2.5: segment 2, halfway from the second point
        // to the third.
        const float pos = progress * static_cast<float>(pts.size());
        // At progress 1 pos equals the number of points, one past the last index; the cap keeps it
        // in range.
        const size_t seg = std::min(pts.size() - 1, static_cast<size_t>(pos));
        const base::Vec3 a = seg == 0 ? base::Vec3{0, 0, 0} : pts[seg - 1];
        const base::Vec3 b = pts[seg];
        const float local = base::Clamp(pos - static_cast<float>(seg), 0.f, 1.f);
        const base::Vec3 offset = a + (b - a) * local;
        tr.localScale = progress >= 1.f ? t.from + pts.back() : t.from + offset;
        break;
    }
    }
}

namespace {
// Elapsed time is a sum of float frame durations: a tween of one second must not end a
// frame late because sixty sixtieths add up to a hair under one.
constexpr float kEndEpsilon = 1e-4f;

// A duration of zero or less ends on the first step and never reaches the division. For a tween of
// one second, an elapsed time of 0.99995 already counts as 1.
float Progress(const TweenManager::Tween& t) {
    if (t.duration <= 0 || t.elapsed + kEndEpsilon >= t.duration) return 1.f;
    return base::Clamp(t.elapsed / t.duration, 0.f, 1.f);
}
} // namespace

void TweenManager::Tick(float dt) {
    // Index loop: completions may start new tweens, which begin next frame.
    const size_t count = tweens_.size();
    // Tweens are held by pointer, so `t` stays valid when a completion adds a tween and the vector
    // grows.
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.killed) continue;
        // A target that is gone ends its tween without running the completion.
        if (t.targetAlive.expired()) {
            t.killed = true;
            continue;
        }
        if (t.delay > 0) {
            t.delay -= dt;
            // The frame that uses up the delay also advances the tween.
            if (t.delay > 0) continue;
        }
        t.elapsed += dt;
        const float progress = Progress(t);
        Apply(t, progress);
        if (progress >= 1.f) {
            // Set before the callback, so that inside it the handle and ActiveCount already treat
            // this tween as ended.
            t.killed = true;
            if (t.onComplete) {
                auto done = std::move(t.onComplete);
                done();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

// A null target counts the tweens of all objects. Tweens still waiting out their delay are
// included.
int TweenManager::ActiveCount(const GameObject* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->killed && (!target || t->target == target);
    }));
}

} // namespace engine
