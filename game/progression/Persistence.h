#pragma once

#include "ProgressMeanwhile.h"
#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"

namespace Wobblewit {

/// The values that outlive a level, a scene or the app. They are class-wide; the unlocked
/// chapter and the hint stock are also kept on the device. A Persistence object loads them
/// when it is created and saves each one whenever it changes while the object is active, so
/// every scene that changes them holds one.
class Persistence : public engine::Behaviour {
  public:
    /// Development switch: a restart of the run keeps the current level.
    static inline bool isTesting = false;
    /// Sound on or off; every launch starts with sound on.
    static inline engine::ReactiveProperty<bool> soundState{true};
    /// The chapter being played, 1-based.
    static inline int currentBab = 1;
    /// The highest chapter unlocked; stored.
    static inline engine::ReactiveProperty<int> babOpened{1};
    /// Hints left; stored.
    static inline engine::ReactiveProperty<int> bantuan{3};

    static constexpr const char* babOpenedKey = "Persistence/babOpened";
    static constexpr const char* bantuanKey = "Persistence/bantuan";

    /// Puts every class-wide value back to its launch default, as a new run of the app has
    /// them, without telling any subscriber.
    static void ResetForTests();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadBabOpened();
    void LoadBantuan();
    void SaveBabOpened();
    void SaveBantuan();
    void CatchUp();

    /// What the player did while the store could not read what it holds (another program
    /// held it), kept across scenes until it can.
    static inline ProgressMeanwhile meanwhile;
};

} // namespace Wobblewit
