#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace harness {

using base::Color;
using base::Vec2;
using base::Vec3;
using engine::GameObject;

/// Drives the real engine and scenes on the headless platform the way a player would: taps,
/// holds, drags, pinches, the back key, the phone's motion and typing, at 60 frames a second;
/// then reads objects, texts, sounds, links, log lines and stored values.
class GameHarness {
  public:
    explicit GameHarness(Vec2 screen = {1080, 1920}, platform::Storage* storage = nullptr);
    ~GameHarness();

    engine::Engine& engine() { return *engine_; }
    platform::headless::HeadlessPlatform& platform() { return platform_; }
    engine::Scene& scene();

    /// Loads a registered scene at once.
    void Load(const std::string& sceneName);
    /// Builds a one-off scene from the test (registered as "HarnessScene") and loads it.
    void Build(std::function<void(engine::Scene&)> builder);

    void Frames(int n = 1);
    void Seconds(double seconds);
    /// Runs frames until the predicate holds or the time runs out; true when it held.
    bool Until(const std::function<bool()>& done, double maxSeconds);

    GameObject* Find(const std::string& path);
    /// The object at the path; fails the test when there is none.
    GameObject& Get(const std::string& path);
    bool IsActive(const std::string& path);
    std::string TextOf(const std::string& path);
    Color ColorOf(const std::string& path);

    /// Screen pixel of the centre of an object's rect.
    Vec2 ScreenCenterOf(GameObject& object);
    /// Screen pixel of a point given in an object's own space (its play-area units).
    Vec2 ScreenPointIn(GameObject& space, Vec2 local);
    /// Screen pixel of a canvas position (origin at the canvas centre, canvas units).
    Vec2 CanvasToScreen(Vec2 canvas);

    /// Taps the centre of the object. True when the object (or a child) was the top-most
    /// target there, false when something covered it.
    bool Tap(const std::string& path);
    /// Whether a tap on the object's centre reaches it: nothing that takes taps lies over it.
    bool Reaches(GameObject& object);
    void TapScreen(Vec2 screen);
    void TapCanvas(Vec2 canvas) { TapScreen(CanvasToScreen(canvas)); }
    /// Presses on the object and keeps the finger down for a while, then lifts it.
    void PressHold(const std::string& path, double seconds);
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp();
    /// Drags from the object's centre to a screen point in a number of moves.
    void DragTo(const std::string& path, Vec2 screenTarget, int steps = 12);
    void DragScreen(Vec2 from, Vec2 to, int steps = 12);
    /// Two fingers about a screen point, spreading or closing from one distance to another.
    void Pinch(Vec2 center, float fromDistance, float toDistance, int steps = 10);
    /// Puts fingers down (kept between frames) or lifts them all.
    void SetTouches(const std::vector<Vec2>& positions);

    void PressBack();
    /// Taps the close button of the full-screen advert (platform().ads). False when no
    /// advert is up or its close button has not shown yet.
    bool TapAdClose();
    void SetAcceleration(Vec3 g);
    /// A short shake, well above 2.3 g, then back to upright.
    void Shake();
    /// Types into the focused text field, one frame.
    void Type(const std::string& text, int backspaces = 0);

    const std::vector<platform::headless::HeadlessAudio::Played>& Sounds() const;
    int CountSound(const std::string& clipKey) const;
    /// The sounds played of a family of clips ("bubble": the taps' bubbles, whichever one).
    int CountSoundsStartingWith(const std::string& prefix) const;
    void ClearSounds();
    const std::vector<std::string>& Links() const { return platform_.system.links; }
    const std::vector<std::string>& Log() const { return platform_.system.log; }
    bool LogContains(const std::string& line) const;
    void ClearLog() { platform_.system.log.clear(); }

    /// Wall-clock seconds of the slowest frame run since the last reset.
    double slowestFrameSeconds() const { return slowestFrame_; }
    void ResetSlowestFrame() { slowestFrame_ = 0; }

    static constexpr double kFrame = 1.0 / 60.0;

  private:
    double slowestFrame_ = 0;
    platform::headless::HeadlessPlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace harness
