#pragma once

#include "../base/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

/// One animated value of one object; `path` is relative to the animator's object ("" for itself).
struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;
    float Sample(float t) const;
};

/// Calls the method of that name on the animator's object when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

/// A named clip of keyframes. The builders add one track per component.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip& Position(const std::string& path,
                            const std::vector<std::pair<float, base::Vec3>>& keys);
    AnimationClip& Scale(const std::string& path,
                         const std::vector<std::pair<float, base::Vec3>>& keys);
    AnimationClip& Rotation(const std::string& path,
                            const std::vector<std::pair<float, float>>& keys);
    AnimationClip& Tint(const std::string& path,
                        const std::vector<std::pair<float, base::Color>>& keys);
    AnimationClip& Active(const std::string& path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& Event(float time, std::string method);
};

} // namespace engine
