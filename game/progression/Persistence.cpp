#include "Persistence.h"

#include "engine/Engine.h"

namespace Wobblewit {

namespace {
// A scene without a store (a bare test scene) simply keeps everything in memory.
engine::Storage* Store() {
    return engine::Engine::Current().platform().storage;
}

void LoadInto(engine::ReactiveProperty<int>& value, const char* key) {
    engine::Storage* store = Store();
    if (store && store->Exists(key)) value.SetValue(store->LoadInt(key));
}

void Save(const engine::ReactiveProperty<int>& value, const char* key) {
    if (engine::Storage* store = Store()) store->SaveInt(key, value.Value());
}
} // namespace

void Persistence::ResetForTests() {
    isTesting = false;
    soundState.ResetSilently(true);
    currentBab = 1;
    babOpened.ResetSilently(1);
    bantuan.ResetSilently(3);
}

void Persistence::Awake() {
    LoadBabOpened();
    LoadBantuan();
}

// The first delivery saves at once, so both keys exist after the first launch.
void Persistence::OnEnable() {
    Bind(babOpened.Subscribe([this](int) { SaveBabOpened(); }));
    Bind(bantuan.Subscribe([this](int) { SaveBantuan(); }));
}

void Persistence::LoadBabOpened() {
    LoadInto(babOpened, babOpenedKey);
}
void Persistence::LoadBantuan() {
    LoadInto(bantuan, bantuanKey);
}
void Persistence::SaveBabOpened() {
    Save(babOpened, babOpenedKey);
}
void Persistence::SaveBantuan() {
    Save(bantuan, bantuanKey);
}

} // namespace Wobblewit
