#pragma once

#include "../../platform/Platform.h"
#include "../Behaviour.h"

namespace engine {

/// Graphics below this object are drawn, and take taps, only inside its rect (the upright
/// box around its corners on the screen): a level that keeps things off-screen on purpose
/// shows none of them in a window wider or taller than its own area. A mask inside a mask
/// shows only where both do, unless it replaces the outer ones.
class RectMask : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Mask;
    RectMask() { AddRole(kRole); }

    /// Its own rect alone counts, not the masks above: a piece a level puts in the place of
    /// the frame's own (a label of the top bar) shows where the frame is.
    bool replacesOuter = false;

    /// The rect in screen pixels, origin bottom-left.
    base::Rect ScreenRect() const;
};

/// The upright box around a quad.
base::Rect BoundsOf(const platform::Quad& quad);
/// The part of `a` that lies in `b`; empty (zero size) when they do not meet.
base::Rect Intersect(base::Rect a, base::Rect b);

} // namespace engine
