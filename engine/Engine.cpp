/*
 * Drives the game frame by frame and swaps scenes between frames. RunFrame polls input and lets a
 * modal advert end the frame before the clock moves; otherwise it advances time and takes the
 * scene through fixed steps, pointer events, starts, updates, sequences, tweens, animators and
 * drawing. A scene asked for through LoadScene waits in pendingLoad_ until the frame is over.
 * Walks that call hooks copy the behaviours into a list first and recheck each one before its
 * call, since an earlier hook can switch it off. The static facades reach the running engine
 * through g_current.
 */
#include "Engine.h"

#include "Animator.h"
#include "Physics2D.h"
#include "Tween.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/SpriteRenderer.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdio>

namespace engine {

namespace {
Engine* g_current = nullptr;

// Appends parents before children. An inactive object ends the walk for its whole subtree, so
// testing the own flag at each level is enough.
void CollectActive(GameObject& o, std::vector<Behaviour*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& b : o.behaviours())
        if (b->isActiveAndEnabled()) out.push_back(b.get());
    for (const auto& c : o.children())
        CollectActive(*c, out);
}

template <class T> void CollectOfType(GameObject& o, std::vector<T*>& out) {
    if (!o.activeSelf()) return;
    for (const auto& b : o.behaviours())
        if (auto* t = AsRole<T>(b.get()); t && b->isActiveAndEnabled()) out.push_back(t);
    for (const auto& c : o.children())
        CollectOfType(*c, out);
}
} // namespace

Engine::Engine(platform::Platform platform, std::uint32_t seed)
    : platform_(platform), sequences_(time_, frame_), tweens_(std::make_unique<TweenManager>()),
      events_(std::make_unique<EventSystem>(*this)), physics_(std::make_unique<Physics2D>()),
      random_(seed) {
    assert(!g_current && "only one Engine may run at a time; destroy the old one first");
    g_current = this;
    // Without a renderer the default size in InputState stays in force.
    if (platform_.renderer) input_.screenSize = platform_.renderer->ScreenSize();
}

Engine::~Engine() {
    // The scene goes while g_current is still set, so hooks run by the unload can use the static
    // facades.
    UnloadCurrent();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no Engine is running: create one before using the engine's services");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Log(const std::string& line) {
    if (platform_.system)
        platform_.system->Log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Engine::RequestQuit() {
    quitRequested_ = true;
    if (platform_.system) platform_.system->Quit();
}

// Only notes the name; a second call before the load happens replaces the first.
void Engine::LoadScene(const std::string& name) {
    pendingLoad_ = name;
}

void Engine::UnloadCurrent() {
    if (!scene_) return;
    scene_->Unload();
    events_->Reset();
    // The contact set holds collider addresses. The next scene may reuse them, and a leftover pair
    // would then swallow a first contact.
    physics_->Reset();
    scene_.reset();
}

void Engine::LoadSceneNow(const std::string& name) {
    assert(!inFrame_ && "LoadSceneNow runs outside a frame; inside one, call LoadScene");
    const SceneBuilder* builder = SceneRegistry::Find(name);
    // An unknown name returns before anything is unloaded, so the current scene survives.
    if (!builder) {
        Log("engine: no scene named \"" + name + "\" is registered; staying on the current scene");
        return;
    }
    const auto began = std::chrono::steady_clock::now();
    UnloadCurrent();
    // Raised before the builder and the wake-up hooks run, so they already see the new generation.
    ++sceneGeneration_;
    scene_ = std::make_unique<Scene>(*this, name);
    (*builder)(*scene_);
    // Canvases directly under the scene root are laid out before Activate, so that Awake and
    // OnEnable find finished rects.
    for (const auto& root : scene_->root().children())
        if (auto* c = root->GetComponent<Canvas>()) c->Layout(input_.screenSize);
    scene_->Activate();
    lastLoadMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void Engine::RunFrame(double dt) {
    inFrame_ = true;
    ReadInput();
    // A held frame leaves time_, frame_ and deltaTime_ untouched and only draws; queued destroys
    // and a pending scene load wait as well.
    if (AdHoldsTheGame(dt)) {
        if (scene_) Render();
        inFrame_ = false;
        return;
    }
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    if (scene_) {
        RunFixedSteps(dt);
        events_->Process(input_.frame);
        // Comes after the pointer events so that behaviours switched on by a handler get their
        // Start before this frame's updates.
        RunPendingStarts();
        RunUpdates();
        sequences_.Tick();
        tweens_->Tick(static_cast<float>(dt));
        TickAnimators(static_cast<float>(dt));
        Render();
        // Objects are freed last because the lists made during the frame hold raw pointers to
        // their behaviours.
        scene_->FlushDestroyed();
    }
    // Cleared before the pending load, since LoadSceneNow asserts that no frame is running.
    inFrame_ = false;
    ApplyPendingLoad();
}

void Engine::ReadInput() {
    // Starts from a fresh frame so touches and presses do not linger. Acceleration and pointer
    // state are carried over, keeping their last values when the poll does not set them.
    platform::InputFrame next;
    next.acceleration = input_.frame.acceleration;
    next.pointerPosition = input_.frame.pointerPosition;
    next.pointerPresent = input_.frame.pointerPresent;
    if (platform_.input) platform_.input->Poll(next);
    input_.frame = std::move(next);
    if (platform_.renderer) input_.screenSize = platform_.renderer->ScreenSize();
    if (input_.frame.quitRequested) quitRequested_ = true;
    if (!scene_) return;
    for (const auto& root : scene_->root().children())
        if (auto* c = root->GetComponent<Canvas>()) c->Layout(input_.screenSize);
}

// A full-screen advert takes the frame's input, and the game's clock stands still under it.
bool Engine::AdHoldsTheGame(double dt) {
    platform::AdNetwork* ads = platform_.ads;
    if (!ads) return false;
    ads->Update(dt, input_.screenSize, input_.frame);
    return ads->IsModal();
}

void Engine::RunFixedSteps(double dt) {
    // Caps the backlog after a long frame: a dt of 2 s leaves 0.33, which gives 16 steps of 0.02
    // and carries 0.01 over. The remaining time is dropped.
    fixedAccumulator_ = std::min(fixedAccumulator_ + dt, kMaxCatchUp);
    // The tolerance lets a backlog that rounding left just under 0.02 still count as a whole step.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++fixedSteps_;
        // The previous step may have switched behaviours on; they get their Start before this
        // step's list is made.
        RunPendingStarts();
        std::vector<Behaviour*> active;
        CollectActive(scene_->root(), active);
        // Makes deltaTime() return the fixed step for FixedUpdate and for the contacts reported by
        // the physics step.
        inFixedStep_ = true;
        for (Behaviour* b : active)
            if (b->isActiveAndEnabled()) b->FixedUpdate();
        physics_->Step(*scene_);
        inFixedStep_ = false;
    }
}

void Engine::RunPendingStarts() {
    // Starts may switch on more behaviours; those start in this pass too. Without anything
    // switched on since the last pass the walk is skipped.
    for (int pass = 0; pass < 64 && startsPending_; ++pass) {
        // Lowered before the walk, so a Start that switches on another behaviour raises it again
        // and brings on one more pass. The limit of 64 passes ends an endless chain; the raised
        // flag then carries over to the next call.
        startsPending_ = false;
        std::vector<Behaviour*> active;
        CollectActive(scene_->root(), active);
        for (Behaviour* b : active)
            if (b->isActiveAndEnabled() && !b->started_) b->RunStart();
    }
}

void Engine::RunUpdates() {
    std::vector<Behaviour*> active;
    CollectActive(scene_->root(), active);
    // A behaviour on an object switched on during this loop is not in the list, so it gets no
    // Update before the next frame.
    for (Behaviour* b : active)
        if (b->isActiveAndEnabled() && b->started_) b->Update();
}

void Engine::TickAnimators(float dt) {
    std::vector<Animator*> animators;
    CollectOfType(scene_->root(), animators);
    for (Animator* a : animators)
        if (a->isActiveAndEnabled()) a->Tick(dt);
}

void Engine::Render() {
    platform::Renderer* r = platform_.renderer;
    if (!r) return;
    std::vector<Camera*> cameras;
    CollectOfType(scene_->root(), cameras);
    // The first active camera in hierarchy order is used. With none, the background is black and
    // no sprites are drawn, but graphics and adverts still are.
    Camera* camera = cameras.empty() ? nullptr : cameras.front();
    r->BeginFrame(camera ? camera->background : base::Color{0, 0, 0, 255});
    if (camera) {
        std::vector<SpriteRenderer*> sprites;
        CollectOfType(scene_->root(), sprites);
        // Stability keeps hierarchy order among equals: sprites A, B, C with orders 1, 0, 1 are
        // drawn B, A, C.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        const base::Affine2 toScreen = camera->WorldToScreen(input_.screenSize);
        for (SpriteRenderer* s : sprites) {
            platform::Quad q = s->WorldQuad();
            for (base::Vec2& p : q)
                p = toScreen.Apply(p);
            r->DrawQuad({q, s->sprite, s->color, false});
        }
    }
    std::vector<Graphic*> graphics;
    events_->CollectGraphics(graphics);
    for (Graphic* g : graphics)
        g->Draw(*r);
    // Drawn last so that adverts lie over the game's own graphics.
    if (platform_.ads) platform_.ads->Draw(*r);
    r->EndFrame();
}

void Engine::ApplyPendingLoad() {
    if (pendingLoad_.empty()) return;
    // The platform may still be fetching what that scene shows: this scene runs on meanwhile.
    if (platform_.system && !platform_.system->SceneReady(pendingLoad_)) return;
    // The request is taken out before loading, because hooks of the new scene may call LoadScene;
    // clearing afterwards would lose their request.
    const std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
}

platform::TouchPoint Input::GetTouch(int index) {
    const auto& touches = Engine::Current().input().frame.touches;
    // An index outside the current touches yields a default touch point.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(index)];
}

void Debug::Log(const std::string& line) {
    if (Engine::HasCurrent())
        Engine::Current().Log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Application::OpenURL(const std::string& url) {
    if (platform::System* s = Engine::Current().platform().system) s->OpenURL(url);
}

void Application::Quit() {
    Engine::Current().RequestQuit();
}

namespace {
// Null both when no engine runs and when its platform has no system, so callers need a single
// check.
platform::System* CurrentSystem() {
    return Engine::HasCurrent() ? Engine::Current().platform().system : nullptr;
}
} // namespace

bool Application::HasKeyboard() {
    platform::System* s = CurrentSystem();
    return !s || s->HasKeyboard();
}

platform::InstallOffer Application::installOffer() {
    platform::System* s = CurrentSystem();
    return s ? s->installOffer() : platform::InstallOffer::None;
}

void Application::InstallApp() {
    if (platform::System* s = CurrentSystem()) s->InstallApp();
}

void Application::Vibrate(int milliseconds) {
    if (platform::System* s = CurrentSystem()) s->Vibrate(milliseconds);
}

void Application::KeepScreenOn(bool on) {
    if (platform::System* s = CurrentSystem()) s->KeepScreenOn(on);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution needs its lower bound not to exceed its upper one. Its bounds are both
    // inclusive, hence the minus one below: Range(0, 3) gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine::Current().random());
}

float Random::Value() {
    std::uniform_real_distribution<float> dist(0.f, 1.f);
    return dist(Engine::Current().random());
}

} // namespace engine
