#pragma once

namespace Wobblewit {

/// What the command line asked of this run, read by the game when its scenes start.
struct LaunchSettings {
    /// `--level N`: the game scene starts its run at level N instead of the chapter's first
    /// level (for testing and screenshots); 0 when not given.
    static inline int startLevel = 0;
};

} // namespace Wobblewit
