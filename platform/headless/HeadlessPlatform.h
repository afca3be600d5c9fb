#pragma once

#include "../Platform.h"
#include "../ads/SimulatedAdNetwork.h"

#include <map>
#include <string>
#include <vector>

namespace platform::headless {

/// Keeps the last frame's draw commands.
class HeadlessRenderer : public Renderer {
  public:
    base::Vec2 screen{1080, 1920};
    std::vector<QuadCommand> quads, lastQuads;
    std::vector<TextCommand> texts, lastTexts;
    int framesDrawn = 0;

    base::Vec2 ScreenSize() const override { return screen; }
    void BeginFrame(base::Color) override {
        quads.clear();
        texts.clear();
    }
    void DrawQuad(const QuadCommand& cmd) override { quads.push_back(cmd); }
    void DrawText(const TextCommand& cmd) override { texts.push_back(cmd); }
    void EndFrame() override {
        lastQuads = quads;
        lastTexts = texts;
        ++framesDrawn;
    }
};

/// Records every sound started; voices end after their clip's length (half a second when
/// unknown) unless they loop.
class HeadlessAudio : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        double time = 0;
        bool loop = false;
        float volume = 1;
    };
    std::vector<Played> played;
    double now = 0;

    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    float VolumeOf(VoiceId voice) const;
    /// Clips playing now, loops included.
    std::vector<std::string> Playing() const;

  private:
    struct Voice {
        std::string clip;
        double start = 0, length = 0.5;
        bool loop = false, stopped = false;
        float volume = 1;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

/// The input of the next frame, written by the test harness.
class HeadlessInput : public InputSource {
  public:
    InputFrame next;
    void Poll(InputFrame& frame) override;
};

class HeadlessStorage : public Storage {
  public:
    std::map<std::string, std::int32_t> values;
    int saves = 0;
    bool Exists(const std::string& key) override { return values.count(key) > 0; }
    std::int32_t LoadInt(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    void SaveInt(const std::string& key, std::int32_t value) override {
        values[key] = value;
        ++saves;
    }
};

/// Records what the game asked of the device. A test sets what kind of device it is: a
/// computer with a keyboard (the default), or a phone with touch alone, which may offer to
/// install the game; and which scenes have what they need.
class HeadlessSystem : public System {
  public:
    std::vector<std::string> links, log;
    bool quit = false, textInput = false;
    bool echo = false; ///< also print log lines to stderr
    bool keyboard = true;
    InstallOffer offer = InstallOffer::None;
    int installPrompts = 0;
    std::vector<int> vibrations; ///< each buzz's length in milliseconds
    bool screenKeptOn = false;
    /// Scenes whose loads wait (their files still coming).
    std::vector<std::string> scenesNotReady;

    void OpenURL(const std::string& url) override { links.push_back(url); }
    void Quit() override { quit = true; }
    void Log(const std::string& line) override;
    void SetTextInput(bool on) override { textInput = on; }
    bool HasKeyboard() const override { return keyboard; }
    InstallOffer installOffer() const override { return offer; }
    void InstallApp() override { ++installPrompts; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void KeepScreenOn(bool on) override { screenKeptOn = on; }
    bool SceneReady(const std::string& scene) override;
};

/// All of the above, wired into one engine platform.
struct HeadlessPlatform {
    HeadlessRenderer renderer;
    HeadlessAudio audio;
    HeadlessInput input;
    HeadlessStorage storage;
    HeadlessSystem system;
    /// No advert ever fills unless a test sets the fill, so play is never held by one.
    platform::ads::SimulatedAdNetwork ads{platform::ads::AdFill::Never()};
    Platform Wire(Storage* storageOverride = nullptr) {
        return {&renderer, &audio, &input, storageOverride ? storageOverride : &storage,
                &system,   &ads};
    }
};

} // namespace platform::headless
