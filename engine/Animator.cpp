/*
 * Runs one clip at a time and writes its values into the animator's object and the objects below
 * it. Play chooses the state and sets the clock; each Tick then moves the clock, fires the events
 * in the span just passed and samples the tracks at the new time. Events run before sampling and
 * may call back into this class, so Tick looks the current state up again after them.
 */
#include "Animator.h"

#include "Engine.h"
#include "ui/Graphic.h"
#include "ui/SpriteRenderer.h"

namespace engine {

namespace {
// Clip time is a sum of float frame durations: sixty sixtieths must end a one-second clip.
constexpr float kEndEpsilon = 1e-4f;
} // namespace

// Find returns pointers into this vector and growing it moves the clips, so add states outside a
// Tick.
void Animator::AddState(AnimationClip clip) {
    states_.push_back(std::move(clip));
}

// With two states of one name, the first added wins.
const AnimationClip* Animator::Find(const std::string& name) const {
    for (const auto& c : states_)
        if (c.name == name) return &c;
    return nullptr;
}

// An unknown name leaves the running state untouched. Naming the current state restarts it. For a
// clip of 2 seconds, 0.25 starts at 0.5 seconds.
void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    const AnimationClip* clip = Find(state);
    if (!clip) {
        Debug::Log("Animator: no state named \"" + state + "\" on " + gameObject().Path());
        return;
    }
    current_ = state;
    time_ = normalizedTime * clip->length;
    playing_ = true;
    firstTick_ = true;
}

void Animator::OnEnable() {
    // The current state's name stays set after its clip ends, so enabling again neither restarts a
    // finished clip nor rewinds a frozen one.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Tick(float dt) {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) return;
    // The first tick samples and fires what lies at the starting time itself.
    const float from = firstTick_ ? time_ - 1e-6f : time_;
    // The first tick does not add dt, so the starting pose is shown for one frame before the clock
    // moves.
    float to = firstTick_ ? time_ : time_ + dt;
    firstTick_ = false;
    // Snapping to the exact length lets events and keys placed at the end take effect. The flag is
    // cleared before the events fire, so that a Play called by one of them can set it again.
    if (!clip->loop && to + kEndEpsilon >= clip->length) {
        to = clip->length;
        playing_ = false;
    }
    // A wrap fires in two parts. With length 1, time 0.99 and dt 0.02 these are 0.99 to 1 and then
    // 0 to 0.01; the start just below zero lets an event at time 0 fire on each pass.
    if (clip->loop && clip->length > 0 && to > clip->length) {
        FireEvents(*clip, from, clip->length);
        to -= clip->length;
        FireEvents(*clip, -1e-6f, to);
    } else {
        FireEvents(*clip, from, to);
    }
    time_ = to;
    // An event may have disabled us or started another state; sample what is current now.
    if (const AnimationClip* now = Find(current_); now == clip) Sample(*clip, time_);
}

// The span leaves out `from` and includes `to`, so an event on the border of two ticks fires once.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    const std::weak_ptr<bool> alive = AliveToken();
    for (const auto& ev : clip.events) {
        if (!(ev.time > from && ev.time <= to)) continue;
        bool handled = false;
        // Walks by index because a called method may add behaviours and so move the list. The call
        // stands before the `||`, so every behaviour with the method gets it, not just the first.
        for (size_t i = 0; i < gameObject().behaviours().size(); ++i)
            handled = gameObject().behaviours()[i]->InvokeExposed(ev.method) || handled;
        if (!handled)
            Debug::Log("Animator: no method \"" + ev.method + "\" on " + gameObject().Path());
        if (alive.expired()) return;
    }
}

void Animator::Sample(const AnimationClip& clip, float t) {
    for (const auto& track : clip.tracks) {
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        if (!target) continue;
        const float v = track.Sample(t);
        Transform& tr = target->transform();
        // Changes one channel of the colour the target has now, so the four channel tracks can
        // work one after another. A Graphic goes before a SpriteRenderer, and with neither the
        // value is dropped. Adding 0.5 rounds to the nearest: 127.6 becomes 128, and 255 stays
        // 255.
        auto colour = [&](auto set) {
            base::Color c;
            if (auto* g = target->GetComponent<Graphic>())
                c = g->color;
            else if (auto* s = target->GetComponent<SpriteRenderer>())
                c = s->color;
            set(c, static_cast<std::uint8_t>(base::Clamp(v, 0, 255) + 0.5f));
            if (auto* g = target->GetComponent<Graphic>())
                g->color = c;
            else if (auto* s = target->GetComponent<SpriteRenderer>())
                s->color = c;
        };
        switch (track.property) {
        case AnimProperty::PositionX:
            tr.localPosition.x = v;
            break;
        case AnimProperty::PositionY:
            tr.localPosition.y = v;
            break;
        case AnimProperty::PositionZ:
            tr.localPosition.z = v;
            break;
        case AnimProperty::Rotation:
            tr.localRotation = v;
            break;
        case AnimProperty::ScaleX:
            tr.localScale.x = v;
            break;
        case AnimProperty::ScaleY:
            tr.localScale.y = v;
            break;
        case AnimProperty::ScaleZ:
            tr.localScale.z = v;
            break;
        case AnimProperty::ColorR:
            colour([](base::Color& c, std::uint8_t b) { c.r = b; });
            break;
        case AnimProperty::ColorG:
            colour([](base::Color& c, std::uint8_t b) { c.g = b; });
            break;
        case AnimProperty::ColorB:
            colour([](base::Color& c, std::uint8_t b) { c.b = b; });
            break;
        case AnimProperty::ColorA:
            colour([](base::Color& c, std::uint8_t b) { c.a = b; });
            break;
        case AnimProperty::Active:
            target->SetActive(v >= 0.5f);
            break;
        }
    }
}

} // namespace engine
