/*
 * Plays the game by writing the headless platform's next input and then running frames, so an
 * action has been seen by the engine when its method returns. Taps, holds and drags are built from
 * PointerDown, PointerMove and PointerUp, and pinches from SetTouches; each of these runs one
 * frame. Time advances only through Frames, which also keeps the audio clock in step and times the
 * slowest frame. Lookups go by scene path, and a failed one is recorded as a test failure where
 * the caller needs the object.
 */
#include "GameHarness.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace harness {

GameHarness::GameHarness(Vec2 screen, platform::Storage* storage) {
    platform_.renderer.screen = screen;
    // Setting the variable to any value, even an empty one, turns the echo on.
    platform_.system.echo = std::getenv("WOBBLEWIT_TEST_LOG") != nullptr;
    engine_ = std::make_unique<engine::Engine>(platform_.Wire(storage), 12345);
}

GameHarness::~GameHarness() {
    // The engine was built on what platform_ wired up, so it goes first, while platform_ is still
    // alive.
    engine_.reset();
}

engine::Scene& GameHarness::scene() {
    engine::Scene* s = engine_->scene();
    if (!s) throw std::runtime_error("harness: no scene is loaded");
    return *s;
}

void GameHarness::Load(const std::string& sceneName) {
    engine_->LoadSceneNow(sceneName);
}

void GameHarness::Build(std::function<void(engine::Scene&)> builder) {
    // The builder is stored under the same name that the next line loads, so the two must stay
    // equal.
    engine::SceneRegistry::Register("HarnessScene", std::move(builder));
    engine_->LoadSceneNow("HarnessScene");
}

void GameHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // Sounds started during the frame carry that frame's time, not the one before.
        platform_.audio.now = engine_->time() + kFrame;
        const auto start = std::chrono::steady_clock::now();
        engine_->RunFrame(kFrame);
        slowestFrame_ = std::max(
            slowestFrame_,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        platform_.audio.now = engine_->time();
    }
}

void GameHarness::Seconds(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The small subtraction keeps
    // rounding noise in an exact count, such as 30 for 0.5 s, from adding another frame.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

bool GameHarness::Until(const std::function<bool()>& done, double maxSeconds) {
    // The predicate is asked before each frame, so one that already holds runs none. A limit of
    // 0.04 s allows three frames, and the return below judges the state after the last.
    for (double t = 0; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

GameObject* GameHarness::Find(const std::string& path) {
    return scene().Find(path);
}

GameObject& GameHarness::Get(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) {
        // The failure is recorded as well as thrown, so the test still fails if something catches
        // the exception. The throw is needed because there is no object to return a reference to.
        ADD_FAILURE() << "no object at \"" << path << "\"";
        throw std::runtime_error("harness: no object at " + path);
    }
    return *o;
}

bool GameHarness::IsActive(const std::string& path) {
    GameObject* o = Find(path);
    // An object that is on under a parent that is off counts as inactive, and so does a missing
    // one.
    return o && o->activeInHierarchy();
}

std::string GameHarness::TextOf(const std::string& path) {
    GameObject& o = Get(path);
    // The object's own text wins over a child's, so a button's path can be given to read its
    // label.
    if (auto* t = o.GetComponent<engine::Text>()) return t->text;
    if (auto* t = o.GetComponentInChildren<engine::Text>(true)) return t->text;
    ADD_FAILURE() << "no text at \"" << path << "\"";
    return {};
}

Color GameHarness::ColorOf(const std::string& path) {
    GameObject& o = Get(path);
    if (auto* g = o.GetComponent<engine::Graphic>()) return g->color;
    ADD_FAILURE() << "no picture or text at \"" << path << "\"";
    return {};
}

Vec2 GameHarness::ScreenCenterOf(GameObject& object) {
    const auto c = object.transform().WorldCorners();
    // The midpoint of two opposite corners is the centre even when the rect is rotated: (100, 200)
    // and (300, 260) give (200, 230).
    return (c[0] + c[2]) * 0.5f;
}

Vec2 GameHarness::ScreenPointIn(GameObject& space, Vec2 local) {
    return space.transform().LocalToWorld().Apply(local);
}

Vec2 GameHarness::CanvasToScreen(Vec2 canvas) {
    // Only direct children of the scene root are searched, and the first canvas found is used.
    for (const auto& root : scene().root().children())
        if (auto* c = root->GetComponent<engine::Canvas>()) return c->CanvasToScreen(canvas);
    ADD_FAILURE() << "the scene has no canvas";
    return canvas;
}

bool GameHarness::Tap(const std::string& path) {
    GameObject& o = Get(path);
    // Asked before the tap, because the tap may move, hide or destroy the object. The tap is sent
    // even when something covers it, and then lands on whatever is on top.
    const bool reached = Reaches(o);
    TapScreen(ScreenCenterOf(o));
    return reached;
}

bool GameHarness::Reaches(GameObject& object) {
    // Climbs from the top-most hit to the root, so a hit on a button's label counts as reaching
    // the button.
    for (GameObject* t = engine_->events().RaycastTop(ScreenCenterOf(object)); t; t = t->parent())
        if (t == &object) return true;
    return false;
}

void GameHarness::TapScreen(Vec2 screen) {
    PointerDown(screen);
    PointerUp();
}

void GameHarness::PointerDown(Vec2 screen) {
    auto& next = platform_.input.next;
    next.pointerPresent = true;
    next.pointerPosition = screen;
    // The move comes first, so the pointer is already at the spot when the press arrives.
    next.pointerEvents.push_back({platform::PointerEdge::Move, screen});
    next.pointerEvents.push_back({platform::PointerEdge::Down, screen});
    next.touches = {{0, screen, {}}};
    Frames(1);
}

void GameHarness::PointerMove(Vec2 screen) {
    auto& next = platform_.input.next;
    // Read before the position is overwritten, as the touch's movement is the difference: from
    // (100, 100) to (130, 100) it is (30, 0). Without a finger down, only the pointer moves.
    const Vec2 last = next.pointerPosition;
    next.pointerPosition = screen;
    next.pointerEvents.push_back({platform::PointerEdge::Move, screen});
    if (!next.touches.empty()) next.touches[0] = {0, screen, screen - last};
    Frames(1);
}

void GameHarness::PointerUp() {
    auto& next = platform_.input.next;
    // The release happens at the last position given, so a drag ends where its final move went.
    next.pointerEvents.push_back({platform::PointerEdge::Up, next.pointerPosition});
    next.pointerPresent = false;
    next.touches.clear();
    Frames(1);
}

void GameHarness::PressHold(const std::string& path, double seconds) {
    // The point is taken once and does not follow an object that moves. The press runs a frame of
    // its own, so a hold of 0.5 s lasts 31 frames before the release.
    PointerDown(ScreenCenterOf(Get(path)));
    Seconds(seconds);
    PointerUp();
}

void GameHarness::DragScreen(Vec2 from, Vec2 to, int steps) {
    PointerDown(from);
    // Starts at 1 because the press already covers the start point, and ends at the target. A drag
    // of 120 pixels in 12 steps moves 10 at a time and takes 14 frames with press and release.
    for (int i = 1; i <= steps; ++i)
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp();
}

void GameHarness::DragTo(const std::string& path, Vec2 screenTarget, int steps) {
    DragScreen(ScreenCenterOf(Get(path)), screenTarget, steps);
}

void GameHarness::SetTouches(const std::vector<Vec2>& positions) {
    auto& next = platform_.input.next;
    std::vector<platform::TouchPoint> touches;
    for (size_t i = 0; i < positions.size(); ++i) {
        // Fingers are matched by their place in the list, which is also their id, so removing the
        // first of two makes the second finger 0. A newly added finger has not moved.
        const Vec2 before = i < next.touches.size() ? next.touches[i].position : positions[i];
        touches.push_back({static_cast<int>(i), positions[i], positions[i] - before});
    }
    next.touches = touches;
    Frames(1);
}

void GameHarness::Pinch(Vec2 center, float fromDistance, float toDistance, int steps) {
    auto fingers = [&](float d) {
        return std::vector<Vec2>{center - Vec2{d / 2, 0}, center + Vec2{d / 2, 0}};
    };
    // Drops leftover touches, so the first placing of the fingers carries no movement. From 100 to
    // 300 in 10 steps the gap then grows by 20 each frame, 10 per finger.
    platform_.input.next.touches.clear();
    SetTouches(fingers(fromDistance));
    for (int i = 1; i <= steps; ++i)
        SetTouches(fingers(fromDistance + (toDistance - fromDistance) * static_cast<float>(i) /
                                              static_cast<float>(steps)));
    SetTouches({});
}

void GameHarness::PressBack() {
    platform_.input.next.backPressed = true;
    Frames(1);
}

bool GameHarness::TapAdClose() {
    const auto close = platform_.ads.CloseButton(platform_.renderer.ScreenSize());
    if (!close) return false;
    TapScreen(close->Center());
    return true;
}

void GameHarness::SetAcceleration(Vec3 g) {
    platform_.input.next.acceleration = g;
    Frames(1);
}

void GameHarness::Shake() {
    // Six frames swing the x reading between 3 and -3, then a seventh restores upright so that the
    // shake does not carry on.
    for (int i = 0; i < 6; ++i)
        SetAcceleration(i % 2 ? Vec3{-3, -1, 0} : Vec3{3, -1, 0});
    SetAcceleration({0, -1, 0});
}

void GameHarness::Type(const std::string& text, int backspaces) {
    platform_.input.next.text = text;
    platform_.input.next.backspaces = backspaces;
    Frames(1);
}

const std::vector<platform::headless::HeadlessAudio::Played>& GameHarness::Sounds() const {
    return platform_.audio.played;
}

int GameHarness::CountSound(const std::string& clipKey) const {
    return static_cast<int>(std::count_if(platform_.audio.played.begin(),
                                          platform_.audio.played.end(),
                                          [&](const auto& p) { return p.clip == clipKey; }));
}

int GameHarness::CountSoundsStartingWith(const std::string& prefix) const {
    // rfind from position 0 can match only at the start: "bubble" counts "bubble2" but not
    // "bigbubble".
    return static_cast<int>(
        std::count_if(platform_.audio.played.begin(), platform_.audio.played.end(),
                      [&](const auto& p) { return p.clip.rfind(prefix, 0) == 0; }));
}

void GameHarness::ClearSounds() {
    platform_.audio.played.clear();
}

bool GameHarness::LogContains(const std::string& line) const {
    // The whole line must be equal; a part of one does not match.
    return std::find(Log().begin(), Log().end(), line) != Log().end();
}

} // namespace harness
