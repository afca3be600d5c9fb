#pragma once

#include "ProgressMeanwhile.h"
#include "engine/Behaviour.h"
#include "engine/ReactiveProperty.h"
#include "game/content/Said.h"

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

    /// The language the game speaks; stored, chosen on the main menu. A store that never
    /// had it (an older game's) plays in Indonesian.
    static inline engine::ReactiveProperty<Language> language{Language::Indonesian};

    static constexpr const char* babOpenedKey = "Persistence/babOpened";
    static constexpr const char* bantuanKey = "Persistence/bantuan";
    static constexpr const char* languageKey = "Persistence/language";

    /// Reads the stored language once a run, before the first scene builds its texts; the
    /// scenes call it as they start to build.
    static void LoadLanguage();
    /// This run speaks `chosen` whatever is stored (a script or the command line asked for
    /// it); the store keeps its own until the player switches on the menu.
    static void UseLanguageForRun(Language chosen);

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
    void SaveLanguage();
    void CatchUp();

    /// Whether this object's subscription has had the language's first delivery.
    bool languageDelivered_ = false;

    /// Whether this run's language has been settled (read from the store, or asked for).
    static inline bool languageSettled = false;
    /// The player chose a language while the store could not read what it holds.
    static inline bool languageChosenMeanwhile = false;

    /// What the player did while the store could not read what it holds (another program
    /// held it), kept across scenes until it can.
    static inline ProgressMeanwhile meanwhile;
};

} // namespace Wobblewit
