// Sound through SDL_mixer on SDL's dummy audio driver.

#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::sdl;

class AudioOnDummyDriver : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio_ =
            std::make_unique<SdlAudio>(assets_, [this](const std::string& l) { log.push_back(l); });
        ASSERT_TRUE(audio_->ok()) << (log.empty() ? "" : log.front());
    }
    void TearDown() override {
        audio_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlAudio& audio() { return *audio_; }
    std::vector<std::string> log;

  private:
    AssetLocator assets_;
    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(AudioOnDummyDriver, EffectsPlayOverEachOtherAndOverTheMusic) {
    const VoiceId music = audio().Play({"music_menu"}, true, 0.5f);
    ASSERT_GT(music, 0);
    // Far more taps at once than the mixer starts with.
    std::vector<VoiceId> taps;
    for (int i = 0; i < 40; ++i)
        taps.push_back(audio().Play({"bubble" + std::to_string(i % 6 + 1)}, false, 1));
    for (VoiceId v : taps)
        EXPECT_GT(v, 0);
    EXPECT_TRUE(audio().IsPlaying(music));
    EXPECT_TRUE(audio().IsPlaying(taps.back()));
    audio().Stop(music);
    EXPECT_FALSE(audio().IsPlaying(music));
    EXPECT_TRUE(log.empty());
}

TEST_F(AudioOnDummyDriver, MissingOrPathLikeClipsPlayNothingAndLogOnce) {
    for (const char* key : {"no_such_sound", "../../../etc/passwd", "sounds/win"}) {
        SCOPED_TRACE(key);
        log.clear();
        EXPECT_EQ(audio().Play({key}, false, 1), 0);
        EXPECT_EQ(audio().Play({key}, false, 1), 0);
        EXPECT_EQ(log.size(), 1u);
    }
    EXPECT_EQ(audio().Play({""}, false, 1), 0);
}

} // namespace
