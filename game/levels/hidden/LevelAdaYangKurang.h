#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Ada Yang Kurang": the sum "3 = ... 9" misses its root sign, and the root ("akar") to
/// press is the root of the drawn tree. Found, the root sign fills the gap.
class LevelAdaYangKurang : public Level {
  public:
    /// The root sign in the sum's gap, shown from the moment the root is found.
    engine::GameObject* akarGmb = nullptr;
    /// The tree's roots.
    engine::Button* akarBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
