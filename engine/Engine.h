#pragma once

// Offers the platform (`Platform` and its interfaces) to everything that includes the engine.
#include "../platform/Platform.h"
#include "Scene.h"
#include "SequenceScheduler.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace engine {

class TweenManager;
class EventSystem;
class Physics2D;

/// What the input phase saw this frame, read by behaviours through `Input`.
struct InputState {
    platform::InputFrame frame;
    base::Vec2 screenSize{1080, 1920};
};

/// The frame loop and everything it owns. One engine runs at a time; the static facades
/// (`Time`, `Input`, `Debug`, `Application`, `SceneManager`, `Random`) reach it.
class Engine {
  public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxCatchUp = 0.33;

    explicit Engine(platform::Platform platform, std::uint32_t seed = 12345);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Loads at the end of the current frame (or of the next one, outside a frame).
    void LoadScene(const std::string& name);
    /// Loads at once; for start-up and tests, never from inside a frame.
    void LoadSceneNow(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    /// Rises at every scene load; caches of single instances compare it.
    std::uint64_t sceneGeneration() const { return sceneGeneration_; }
    /// How long the last scene load took (the old scene's unload and the new one's build).
    double lastLoadMilliseconds() const { return lastLoadMs_; }

    /// Runs one frame of dt seconds: input, fixed steps, pointer events, Start/Update,
    /// sequences, tweens, animators, render, then a pending scene load.
    void RunFrame(double dt);

    double time() const { return time_; }
    /// The frame's duration; inside FixedUpdate and trigger contacts, the fixed step's.
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : deltaTime_); }
    std::uint64_t frameCount() const { return frame_; }
    int fixedStepCount() const { return fixedSteps_; }

    const InputState& input() const { return input_; }
    platform::Platform& platform() { return platform_; }
    SequenceScheduler& sequences() { return sequences_; }
    TweenManager& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }
    Physics2D& physics() { return *physics_; }
    std::mt19937& random() { return random_; }
    void Log(const std::string& line);

    bool quitRequested() const { return quitRequested_; }
    void RequestQuit();

    /// A behaviour was switched on before its Start; the next start pass looks for it.
    void NoteStartPending() { startsPending_ = true; }

  private:
    void ReadInput();
    bool AdHoldsTheGame(double dt);
    void RunFixedSteps(double dt);
    void RunPendingStarts();
    void RunUpdates();
    void TickAnimators(float dt);
    void Render();
    void ApplyPendingLoad();
    void UnloadCurrent();

    platform::Platform platform_;
    std::unique_ptr<Scene> scene_;
    std::string pendingLoad_;
    std::uint64_t sceneGeneration_ = 0;
    double lastLoadMs_ = 0;
    double time_ = 0, deltaTime_ = 0, fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0;
    int fixedSteps_ = 0;
    bool inFrame_ = false;
    bool startsPending_ = false;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    InputState input_;
    SequenceScheduler sequences_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Physics2D> physics_;
    std::mt19937 random_;
};

/// Engine time: frame duration, time since start, fixed step.
struct Time {
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float time() { return static_cast<float>(Engine::Current().time()); }
    static float fixedDeltaTime() { return static_cast<float>(Engine::kFixedStep); }
    static std::uint64_t frameCount() { return Engine::Current().frameCount(); }
};

/// The player's input this frame.
struct Input {
    /// Primary pointer in screen pixels, origin bottom-left, y up.
    static base::Vec2 mousePosition() { return Engine::Current().input().frame.pointerPosition; }
    static int touchCount() {
        return static_cast<int>(Engine::Current().input().frame.touches.size());
    }
    static platform::TouchPoint GetTouch(int index);
    static bool backPressed() { return Engine::Current().input().frame.backPressed; }
    /// In units of standard gravity: x to the right edge, y to the top edge, z out of the face.
    static base::Vec3 acceleration() { return Engine::Current().input().frame.acceleration; }
    static base::Vec2 screenSize() { return Engine::Current().input().screenSize; }
};

struct Debug {
    static void Log(const std::string& line);
};

struct Application {
    static void OpenURL(const std::string& url);
    static void Quit();
    /// A keyboard is at hand (true without a platform system, as on a computer).
    static bool HasKeyboard();
    static platform::InstallOffer installOffer();
    static void InstallApp();
    static void Vibrate(int milliseconds);
    static void KeepScreenOn(bool on);
};

struct SceneManager {
    static void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
    static Scene* current() { return Engine::Current().scene(); }
};

struct Random {
    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A uniform float in [0, 1).
    static float Value();
};

} // namespace engine
