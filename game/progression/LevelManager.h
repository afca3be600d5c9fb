#pragma once

#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "engine/SingleInstance.h"
#include "engine/Transform.h"

namespace Wobblewit {

/// Owns the level sequence: which level object is active, the lives of the run, the
/// chapter arithmetic that advances and unlocks chapters, and whether the back key may
/// pause. It is the one place that switches level objects on and off.
class LevelManager : public engine::Behaviour, public engine::SingleInstance<LevelManager> {
  public:
    /// Lives left in this run.
    int health = 3;
    /// The level container: one direct child per catalogue entry, named exactly as it.
    engine::Transform* levelTrf = nullptr;
    /// Whether the back key and the pause button may open the pause panel.
    bool isAbleBack = true;
    /// The current level number, 1-based.
    engine::ReactiveProperty<int> currentLevel{1};

    /// Starts the run again: three lives, the first level of the chapter being played.
    void Restart();
    /// Leaves the current level for the next one, moving the chapter on at a boundary.
    void NextLevel();
    /// Takes one life and tells the game screen.
    void LoseHealth();
    /// The pause panel may not open on the level answered with the pause button (26) nor on
    /// the one answered with the back key (29).
    void CheckBack();

  protected:
    void Start() override;
    void Update() override;

  private:
    void StartRunAt(int level);
    int RestartLevel() const;
    void DeactivateAllLevels();
    void SetLevelActive(int level, bool active);
    void MoveChapterOn();
};

} // namespace Wobblewit
