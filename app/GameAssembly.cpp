/*
 * Builds the SDL pieces a game runs on and hands them to the engine as a platform::Platform of
 * bare pointers. The constructor opens the window first, since the renderer and the input are made
 * from it, and stops there if that fails. Start or Show then creates the engine over those pieces,
 * so opened() must be true before either is called.
 */
#include "GameAssembly.h"

#include <ctime>

namespace Wobblewit::App {

namespace sdl = platform::sdl;

GameStart StartOf(const Options& o) {
    std::uint32_t seed = o.seed;
    // A given seed wins even in an automated run. Without one, `--frames` selects the fixed seed;
    // otherwise the clock decides, in whole seconds, so two launches within one second share a
    // seed.
    if (!o.seedGiven) seed = o.frames > 0 ? kRepeatableSeed : static_cast<std::uint32_t>(std::time(nullptr));
    return {o.scene, o.level, seed, o.language};
}

GameAssembly::GameAssembly(const ProgramParts& parts, const Options& o)
    : system_(parts.system), log_([this](const std::string& line) { system_.Log(line); }) {
    system_.Log(assets_.Describe());
    window_ = sdl::SdlWindow::Open(parts.window, log_);
    // Leaves renderer_ null, which is what opened() reports; the sound and input are not made
    // either.
    if (!window_) return;
    renderer_ =
        std::make_unique<sdl::SdlRenderer>(window_->renderer(), assets_, log_, parts.pictures);
    // Every frame is kept, so the screenshot is the last one whenever the run ends.
    renderer_->KeepFrames(!o.screenshot.empty());
    // New pictures (a level entered for the first time) are painted a few milliseconds a
    // frame, the screen holding meanwhile, so a slow phone never stalls on all of them in one
    // frame; a run that saves what it shows paints at once.
    if (o.screenshot.empty() && o.dump.empty())
        renderer_->PaintAtMostPerFrame(std::chrono::milliseconds(6));
    OpenSound(parts, o);
    // `shown` is a copy, because the callback outlives the constructor's `parts` reference.
    renderer_->onFirstPresent = [this, shown = parts.firstFrameShown] {
        if (shown) shown();
        if (soundWaits_) sdlAudio_->Open();
    };
    OpenInput(parts);
}

GameAssembly::~GameAssembly() = default;

void GameAssembly::OpenSound(const ProgramParts& parts, const Options& o) {
    if (o.mute) {
        audio_ = std::make_unique<sdl::SilentAudio>();
        return;
    }
    auto audio = std::make_unique<sdl::SdlAudio>(assets_, log_, parts.soundAfterFirstFrame);
    // A device that waits for the first frame is not open yet, so ok() is asked only when it
    // opened at once.
    if (!parts.soundAfterFirstFrame && !audio->ok()) {
        audio_ = std::make_unique<sdl::SilentAudio>();
        return;
    }
    // A borrowed pointer to the object audio_ owns, taken before the move. It stays null with
    // silent audio, which EndSound checks.
    sdlAudio_ = audio.get();
    soundWaits_ = parts.soundAfterFirstFrame;
    audio_ = std::move(audio);
}

void GameAssembly::OpenInput(const ProgramParts& parts) {
    sdlInput_ = std::make_unique<sdl::SdlInput>(window_->window(), log_, parts.motionFromSdl);
    if (parts.fullscreenKey)
        sdlInput_->onToggleFullscreen = [this] { window_->ToggleFullscreen(); };
    sdlInput_->onTexturesLost = [this] { renderer_->ResetTextures(); };
    sdlInput_->onUncovered = [this] { renderer_->RedrawNext(); };
    if (parts.inputOver) inputOver_ = parts.inputOver(*sdlInput_);
}

platform::Platform GameAssembly::Platform(platform::Storage* storage, platform::AdNetwork* ads) {
    // inputOver_ is null when the program gave no factory or the factory returned null.
    platform::InputSource* played = inputOver_ ? inputOver_.get() : sdlInput_.get();
    return {renderer_.get(), audio_.get(), played, storage, &system_, ads};
}

bool GameAssembly::Start(std::unique_ptr<platform::Storage> storage, const Options& o) {
    // The storage and the adverts go into members before the engine is built, as Platform() passes
    // only bare pointers to them.
    storage_ = std::move(storage);
    ads_ = std::make_unique<platform::ads::SimulatedAdNetwork>(o.adFill);
    ads_->log = log_;
    engine_ = StartGame(Platform(storage_.get(), ads_.get()), StartOf(o));
    return engine_ != nullptr;
}

bool GameAssembly::Show(const std::string& scene, std::uint32_t seed) {
    engine_ = std::make_unique<engine::Engine>(Platform(nullptr, nullptr), seed);
    engine_->LoadSceneNow(scene);
    // Unlike after a failed Start, the engine is kept when this is false, so running() still
    // answers true.
    return engine_->scene() != nullptr;
}

void GameAssembly::SetFrameTime(double seconds) {
    sdlInput_->SetFrameTime(static_cast<float>(seconds));
}

void GameAssembly::EndSound() {
    if (sdlAudio_) sdlAudio_->EndWithTheProgram();
}

} // namespace Wobblewit::App
