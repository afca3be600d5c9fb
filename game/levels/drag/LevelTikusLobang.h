#pragma once

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/Level.h"

#include <array>
#include <vector>

namespace Wobblewit {

/// "Tikus Lobang": four animals ran into thirteen holes, their tracks tangled under the
/// clutter of the yard. The mouse's track ends at the ninth hole; every other hole costs a life.
class LevelTikusLobang : public Level {
  public:
    static constexpr int kHoles = 13;
    static constexpr int kMouseHole = 8;

    /// The holes, left to right and top row first.
    std::array<engine::Button*, kHoles> homeBtn{};
    /// Pieces of the yard put back in place on every visit: entries 1 to 10 are the clutter
    /// the player can drag aside; entry 0 (the tracks) stays where it is.
    std::vector<engine::Transform*> paths;

  protected:
    void OnEnable() override;

  private:
    /// Now and then a piece of clutter not yet moved rustles, as if something ran under it.
    engine::Sequence RustleCor();
    bool StillInPlace(std::size_t piece) const;
};

} // namespace Wobblewit
