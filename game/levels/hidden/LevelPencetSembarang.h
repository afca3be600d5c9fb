#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Pencet Sembarang", the very first level: the question asks the player to press anything,
/// and the answer is the word "sembarang" of the question itself. Every other tap on the
/// level lands on a catch-all and costs a life.
class LevelPencetSembarang : public Level {
  public:
    /// The word "sembarang" in the question.
    engine::Button* sembarangBtn = nullptr;
    /// The catch-all under the whole level.
    engine::Button* allBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
