#pragma once

// What the engine asks of the outside world. The desktop runtime implements these on SDL2,
// the headless platform records everything for tests. The platform sits below the engine:
// it includes only base/.

#include "../base/Math.h"
#include "../base/Signal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A picture by its key in the art kit ("emoji:🍌", "shape:panel", ...).
struct Sprite {
    std::string key;
    bool empty() const { return key.empty(); }
    bool operator==(const Sprite&) const = default;
};

/// A font face by its key in the art kit ("main", "wobble1", ...).
struct Font {
    std::string key = "main";
    bool operator==(const Font&) const = default;
};

/// A sound by its key in the sound kit.
struct AudioClip {
    std::string key;
    float lengthSeconds = 0; ///< 0 when unknown
    bool empty() const { return key.empty(); }
    bool operator==(const AudioClip& o) const { return key == o.key; }
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// Corners in screen pixels, origin bottom-left: bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<base::Vec2, 4>;

struct QuadCommand {
    Quad corners;
    Sprite sprite; ///< empty: a plain filled rectangle
    base::Color color;
    bool preserveAspect = false;
    /// Only what lies inside this screen rect is drawn; none: the whole screen.
    std::optional<base::Rect> clip = {};
};

struct TextCommand {
    Quad corners;
    std::string text;
    Font font;
    float pixelSize = 32;
    base::Color color;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    /// Only what lies inside this screen rect is drawn; none: the whole screen.
    std::optional<base::Rect> clip = {};
    /// How much wider the text is drawn than its letter size says (its width scale over its
    /// height scale): a squashed or stretched text keeps its lines and is stretched.
    float squash = 1;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual base::Vec2 ScreenSize() const = 0;
    virtual void BeginFrame(base::Color clear) = 0;
    virtual void DrawQuad(const QuadCommand& cmd) = 0;
    virtual void DrawText(const TextCommand& cmd) = 0;
    virtual void EndFrame() = 0;
};

using VoiceId = int;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts a clip; returns 0 when it could not be played.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

enum class PointerEdge { Move, Down, Up };

struct PointerEvent {
    PointerEdge edge = PointerEdge::Move;
    base::Vec2 position;
};

struct TouchPoint {
    int id = 0;
    base::Vec2 position;
    base::Vec2 delta; ///< movement since the last frame
};

/// Everything the player did since the last frame.
struct InputFrame {
    std::vector<PointerEvent> pointerEvents; ///< primary pointer, in order
    bool pointerPresent = false;             ///< a mouse is over the window or a finger is down
    base::Vec2 pointerPosition;
    std::vector<TouchPoint> touches; ///< fingers on the screen (a held mouse counts as one)
    bool backPressed = false;
    base::Vec3 acceleration{0, -1, 0};
    std::string text;   ///< text typed for a focused text field (UTF-8)
    int backspaces = 0; ///< delete presses for a focused text field
    bool submitPressed = false;
    bool quitRequested = false;
};

class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Poll(InputFrame& frame) = 0;
};

class Storage {
  public:
    virtual ~Storage() = default;
    virtual bool Exists(const std::string& key) = 0;
    virtual std::int32_t LoadInt(const std::string& key) = 0;
    virtual void SaveInt(const std::string& key, std::int32_t value) = 0;
    /// False while the values stored before this run are not known (another program held them
    /// when the store opened): Exists and LoadInt answer from this run's saves alone until
    /// then. Asking tries again, without waiting.
    virtual bool StoredValuesRead() { return true; }
};

/// How the game can become an app on the player's home screen.
enum class InstallOffer {
    None,          ///< nothing to offer: installed already, or the platform cannot
    Prompt,        ///< the platform asks the player itself (`System::InstallApp`)
    HomeScreenTip, ///< the player adds it by hand (an iPhone's "Add to Home Screen")
};

class System {
  public:
    virtual ~System() = default;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void Log(const std::string& line) = 0;
    /// A text field took focus (a phone shows its keyboard) or lost it.
    virtual void SetTextInput(bool on) = 0;

    /// A keyboard is at hand, so the game may name its keys; a phone held alone has none.
    virtual bool HasKeyboard() const { return true; }
    /// What the platform offers now; it may change while the game runs (a browser decides
    /// late, and an installed game offers nothing).
    virtual InstallOffer installOffer() const { return InstallOffer::None; }
    /// Shows the platform's install prompt, when `installOffer()` is `Prompt`.
    virtual void InstallApp() {}
    /// A short buzz, where the device has a vibration motor.
    virtual void Vibrate(int /*milliseconds*/) {}
    /// Keeps the screen from dimming and locking while on (while a level is played).
    virtual void KeepScreenOn(bool /*on*/) {}
    /// The platform holds everything the scene shows and plays (a web page may still be
    /// fetching the levels' pictures): the engine keeps a scene load waiting until then.
    virtual bool SceneReady(const std::string& /*scene*/) { return true; }
};

/// What every ad request carries.
struct AdRequest {
    std::vector<std::string> keywords;
    /// The language the app speaks ("id", "en"); the network shows its adverts in it.
    std::string language = "id";
};

/// Banner sizes in points: the standard banner is 320 x 50, the medium rectangle 300 x 250.
enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Bottom, Center };

/// A banner or an interstitial made by the network; 0 is none.
using AdHandle = int;

struct AdReward {
    double amount = 0;
    std::string type;
};

/// An advert the network shows, where it shows it: for a record of the screen.
struct AdOnScreen {
    std::string placement; ///< "banner", "rectangle", "interstitial" or "rewarded video"
    base::Rect rect;       ///< screen pixels, origin bottom-left
};

/// The events of the one rewarded-video object of the app, raised on the main thread.
struct RewardedVideoEvents {
    base::Signal<const std::string&> failedToLoad; ///< the network's message
    base::Signal<> closed;
    base::Signal<const AdReward&> rewarded;
};

/// An advertising service: banners, interstitials and the shared rewarded video. Loads finish
/// later, never inside the call. The network also lives on screen: the engine lets it take
/// the frame's input first, draws it over the scene, and holds the game while a full-screen
/// ad is up.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    virtual AdHandle CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual void LoadBanner(AdHandle banner, const AdRequest& request) = 0;
    /// Show and hide toggle a banner without a new request; a new banner starts shown.
    virtual void ShowBanner(AdHandle banner) = 0;
    virtual void HideBanner(AdHandle banner) = 0;
    virtual void DestroyBanner(AdHandle banner) = 0;

    /// An interstitial can be loaded again and again; a shown one is used up.
    virtual AdHandle CreateInterstitial(const std::string& unitId) = 0;
    virtual void LoadInterstitial(AdHandle interstitial, const AdRequest& request) = 0;
    virtual bool IsInterstitialLoaded(AdHandle interstitial) const = 0;
    virtual void ShowInterstitial(AdHandle interstitial) = 0;
    virtual void DestroyInterstitial(AdHandle interstitial) = 0;

    virtual void LoadRewardedVideo(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual RewardedVideoEvents& rewardedVideoEvents() = 0;

    /// Before the game's frame: finishes due loads and runs a full-screen ad, which takes the
    /// frame's taps and back key.
    virtual void Update(double dt, base::Vec2 screenSize, InputFrame& frame) = 0;
    /// After the scene, in screen pixels.
    virtual void Draw(Renderer& renderer) const = 0;
    /// A full-screen ad is up: the game waits underneath until it closes.
    virtual bool IsModal() const = 0;
    /// The adverts on the screen now, in drawing order; a network that cannot tell lists none.
    virtual std::vector<AdOnScreen> OnScreen(base::Vec2 /*screenSize*/) const { return {}; }
};

/// The services a platform lends the engine. Any of them may be missing in a test; the
/// engine then records nothing for that service.
struct Platform {
    Renderer* renderer = nullptr;
    AudioDevice* audio = nullptr;
    InputSource* input = nullptr;
    Storage* storage = nullptr;
    System* system = nullptr;
    AdNetwork* ads = nullptr;
};

} // namespace platform
