#include "Persistence.h"

#include "engine/Engine.h"

#include <string>
#include <utility>

namespace Wobblewit {

namespace {
// A scene without a store (a bare test scene) simply keeps everything in memory.
platform::Storage* Store() {
    return engine::Engine::Current().platform().storage;
}

void LoadInto(engine::ReactiveProperty<int>& value, const char* key) {
    platform::Storage* store = Store();
    if (store && store->Exists(key)) value.SetValue(store->LoadInt(key));
}

void Save(const engine::ReactiveProperty<int>& value, const char* key) {
    if (platform::Storage* store = Store()) store->SaveInt(key, value.Value());
}

std::optional<int> Stored(platform::Storage& store, const char* key) {
    if (!store.Exists(key)) return std::nullopt;
    return store.LoadInt(key);
}

/// Sets the value the game and the store agree on. The store let go of what it was given
/// before it could read its own, so an unchanged value is saved again too.
void Settle(engine::ReactiveProperty<int>& value, int settled, const char* key) {
    if (value.Value() == settled)
        Save(value, key);
    else
        value.SetValue(settled); // saved by the subscription, or at the next OnEnable
}
} // namespace

void Persistence::ResetForTests() {
    isTesting = false;
    soundState.ResetSilently(true);
    currentBab = 1;
    babOpened.ResetSilently(1);
    bantuan.ResetSilently(3);
    language.ResetSilently(Language::Indonesian);
    languageSettled = false;
    languageChosenMeanwhile = false;
    meanwhile.End();
}

// A value the game does not know (a damaged or newer store) plays in Indonesian and stays in
// the store until the player chooses again.
void Persistence::LoadLanguage() {
    if (languageSettled) return;
    languageSettled = true;
    platform::Storage* store = Store();
    if (!store || !store->Exists(languageKey)) return;
    const int stored = store->LoadInt(languageKey);
    if (stored == static_cast<int>(Language::Indonesian) ||
        stored == static_cast<int>(Language::English)) {
        language.ResetSilently(static_cast<Language>(stored));
        return;
    }
    engine::Debug::Log("Persistence: the stored language " + std::to_string(stored) +
                       " is not one the game speaks; playing in Indonesian");
}

void Persistence::UseLanguageForRun(Language chosen) {
    languageSettled = true;
    language.ResetSilently(chosen);
}

// Play went on without the stored values: this scene keeps to the values in memory until the
// store has them.
void Persistence::Awake() {
    platform::Storage* store = Store();
    if (meanwhile.active()) return CatchUp();
    LoadBabOpened();
    LoadBantuan();
    if (store && !store->StoredValuesRead()) meanwhile.Begin(bantuan.Value());
}

// The first delivery saves at once, so both keys exist after the first launch.
void Persistence::OnEnable() {
    Bind(babOpened.Subscribe([this](int) { SaveBabOpened(); }));
    Bind(bantuan.Subscribe([this](int) { SaveBantuan(); }));
    // Only the player's own choice is saved: a store without it keeps saying nothing. The
    // property keeps a copy of the subscriber made before the first delivery, so what was
    // delivered is remembered here and not in the subscriber.
    languageDelivered_ = false;
    Bind(language.Subscribe([this](Language) {
        if (std::exchange(languageDelivered_, true)) SaveLanguage();
    }));
}

// The last chance of this scene to learn that the store can be read: the app may be ending.
void Persistence::OnDisable() {
    CatchUp();
}

// Once the store has the values it could not read when play began, they hold, and what the
// player did meanwhile lands on them as what it was.
void Persistence::CatchUp() {
    platform::Storage* store = Store();
    if (!meanwhile.active() || !store || !store->StoredValuesRead()) return;
    const ProgressMeanwhile done = meanwhile;
    meanwhile.End();
    const std::optional<int> storedBab = Stored(*store, babOpenedKey);
    const std::optional<int> storedBantuan = Stored(*store, bantuanKey);
    Settle(babOpened, done.BabOpened(storedBab, babOpened.Value()), babOpenedKey);
    Settle(bantuan, done.Bantuan(storedBantuan, bantuan.Value()), bantuanKey);
    // the store's own reading replaced a choice it took before it could read
    if (std::exchange(languageChosenMeanwhile, false)) SaveLanguage();
}

void Persistence::LoadBabOpened() {
    LoadInto(babOpened, babOpenedKey);
}
void Persistence::LoadBantuan() {
    LoadInto(bantuan, bantuanKey);
}
void Persistence::SaveBabOpened() {
    Save(babOpened, babOpenedKey);
    CatchUp();
}
void Persistence::SaveLanguage() {
    if (meanwhile.active()) languageChosenMeanwhile = true;
    if (platform::Storage* store = Store())
        store->SaveInt(languageKey, static_cast<int>(language.Value()));
    CatchUp();
}
void Persistence::SaveBantuan() {
    meanwhile.NoteBantuan(bantuan.Value());
    Save(bantuan, bantuanKey);
    CatchUp();
}

} // namespace Wobblewit
