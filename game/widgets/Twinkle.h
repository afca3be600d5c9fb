#pragma once

#include "base/Math.h"
#include "engine/Behaviour.h"

#include <vector>

namespace Wobblewit {

/// A small picture that shows now and then at one spot after another of its parent: it
/// grows, turns a little and shrinks away, then rests unseen before the next spot. A glint
/// that says "there is something here" without saying what.
class Twinkle : public engine::Behaviour {
  public:
    /// Places in the parent's units, visited in turn.
    std::vector<base::Vec2> spots;
    float shineSeconds = 0.7f;
    /// Unseen between two shines (and before the first).
    float restSeconds = 1.8f;
    /// The scale at the height of a shine.
    float peakScale = 1;
    /// Degrees turned over one shine.
    float turn = 60;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Show(float clock);

    float clock_ = 0;
};

} // namespace Wobblewit
