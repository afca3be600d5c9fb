/*
 * Breaks keyed vectors, colours and flags into tracks of single floats, and reads a track's value
 * at a given time. The builders share one template, append to the clip without replacing earlier
 * tracks, and return the clip so that calls can be chained. Keys are stored in the order given and
 * never sorted, so callers must pass them by rising time.
 */
#include "AnimationClip.h"

namespace engine {

// Holds the first value before the first key and the last value after the last one. Between them
// it blends: keys (0, 10) and (2, 30) at t = 0.5 give 10 + 20 * 0.25 = 15.
float AnimationTrack::Sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Two keys at one time make a jump: with (1, 5) and (1, 9), t = 1 gives 5 and later times
        // go on from 9.
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            if (property == AnimProperty::Active) return a.value;
            const float span = b.time - a.time;
            return span <= 0 ? b.value : base::Lerp(a.value, b.value, (t - a.time) / span);
        }
    }
    return keys.back().value;
}

namespace {
// The position of a property in `props` is the component number handed to `get`, so the two must
// agree on the order.
template <class V, class Get>
void AddTracks(AnimationClip& clip, const std::string& path,
               const std::vector<std::pair<float, V>>& keys,
               std::initializer_list<AnimProperty> props, Get get) {
    int component = 0;
    for (AnimProperty prop : props) {
        AnimationTrack track{path, prop, {}};
        for (const auto& [time, value] : keys)
            track.keys.push_back({time, get(value, component)});
        clip.tracks.push_back(std::move(track));
        ++component;
    }
}
} // namespace

AnimationClip& AnimationClip::Position(const std::string& path,
                                       const std::vector<std::pair<float, base::Vec3>>& keys) {
    AddTracks(*this, path, keys,
              {AnimProperty::PositionX, AnimProperty::PositionY, AnimProperty::PositionZ},
              [](base::Vec3 v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); });
    return *this;
}

AnimationClip& AnimationClip::Scale(const std::string& path,
                                    const std::vector<std::pair<float, base::Vec3>>& keys) {
    AddTracks(*this, path, keys, {AnimProperty::ScaleX, AnimProperty::ScaleY, AnimProperty::ScaleZ},
              [](base::Vec3 v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); });
    return *this;
}

AnimationClip& AnimationClip::Rotation(const std::string& path,
                                       const std::vector<std::pair<float, float>>& keys) {
    AddTracks(*this, path, keys, {AnimProperty::Rotation}, [](float v, int) { return v; });
    return *this;
}

AnimationClip& AnimationClip::Tint(const std::string& path,
                                   const std::vector<std::pair<float, base::Color>>& keys) {
    AddTracks(
        *this, path, keys,
        {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB, AnimProperty::ColorA},
        [](base::Color v, int c) {
            // Channels keep their 0 to 255 scale as floats; the order here must match the
            // properties listed above.
            const std::uint8_t parts[] = {v.r, v.g, v.b, v.a};
            return static_cast<float>(parts[c]);
        });
    return *this;
}

AnimationClip& AnimationClip::Active(const std::string& path,
                                     const std::vector<std::pair<float, bool>>& keys) {
    AddTracks(*this, path, keys, {AnimProperty::Active}, [](bool v, int) { return v ? 1.f : 0.f; });
    return *this;
}

// Events need not be added by time, but those that fall in the same tick fire in the order they
// were added.
AnimationClip& AnimationClip::Event(float time, std::string method) {
    events.push_back({time, std::move(method)});
    return *this;
}

} // namespace engine
