#pragma once

#include "AnimationClip.h"
#include "Behaviour.h"

#include <string>
#include <vector>

namespace engine {

/// Plays named states, each a clip. Disabling it freezes the current pose; events call the
/// exposed methods of the behaviours on the animator's own object.
class Animator : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Animator;
    Animator() { AddRole(kRole); }
    void AddState(AnimationClip clip);
    /// Plays a state from a normalised time (0 = its start).
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool isPlaying() const { return playing_; }
    /// Played whenever the animator is enabled without a state.
    std::string defaultState;

    /// Advances by dt; called by the engine's animator phase.
    void Tick(float dt);

  protected:
    void OnEnable() override;

  private:
    const AnimationClip* Find(const std::string& name) const;
    void Sample(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::vector<AnimationClip> states_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool firstTick_ = false;
};

} // namespace engine
