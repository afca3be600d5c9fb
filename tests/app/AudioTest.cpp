// Sound through the game's own mixer on SDL's dummy audio driver.

#include "RunProgram.h"
#include "platform/sdl/MixLimiter.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace platform::sdl;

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
    const platform::VoiceId music = audio().Play({"music_menu"}, true, 0.5f);
    ASSERT_GT(music, 0);
    // Far more taps at once than the mixer starts with.
    std::vector<platform::VoiceId> taps;
    for (int i = 0; i < 40; ++i)
        taps.push_back(audio().Play({"bubble" + std::to_string(i % 6 + 1)}, false, 1));
    for (platform::VoiceId v : taps)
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

// Every effect of the game played once, one after another, as a long session would: the
// decoded sounds kept stay within their budget, and one let go plays again when asked.
TEST_F(AudioOnDummyDriver, EffectsPlayedLongAgoAreLetGoAndPlayAgain) {
    const std::vector<std::string> effects = {
        "win",       "true",           "false",          "blood",          "eating",
        "explosion", "fart",           "motor",          "punch",          "water",
        "wik_wik",   "suara_rakyat_1", "suara_rakyat_2", "suara_rakyat_3", "suara_rakyat_4",
        "bubble1"};
    const AssetLocator assets;
    std::size_t whole = 0;
    for (const std::string& key : effects) {
        std::string why;
        const auto sound = DecodeOgg(assets.Find("sounds/" + key + ".ogg"), why);
        ASSERT_TRUE(sound) << key << ": " << why;
        whole += sound->samples.size() * sizeof(std::int16_t);
    }
    ASSERT_GT(whole, SdlAudio::kKeptSoundBytes) << "the effects must not all fit for this test";
    for (const std::string& key : effects) {
        SCOPED_TRACE(key);
        const platform::VoiceId voice = audio().Play({key}, false, 1);
        ASSERT_GT(voice, 0);
        audio().Stop(voice);
        EXPECT_LE(audio().decodedBytes(), SdlAudio::kKeptSoundBytes);
    }
    const platform::VoiceId again = audio().Play({effects.front()}, false, 1);
    EXPECT_GT(again, 0);
    EXPECT_TRUE(audio().IsPlaying(again));
    EXPECT_TRUE(log.empty());
}

// What SDL's disk driver wrote while the test played: signed 16-bit stereo, what a speaker
// would get. The driver is chosen when made, before the audio is opened.
class DiskMix {
  public:
    DiskMix() : file_(dir_ / "mix.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    bool written() const { return std::filesystem::exists(file_); }
    /// Waits until the driver has written `seconds` of sound. It mixes buffer after buffer, so
    /// what is in them follows the sound played, however busy the machine is.
    void WaitFor(double seconds) const {
        const auto bytes = static_cast<std::uintmax_t>(seconds * kMixRate) * kMixChannels * 2;
        std::error_code ec;
        while (!written() || std::filesystem::file_size(file_, ec) < bytes)
            SDL_Delay(10);
    }
    /// What the mix of the voices `play` starts came out as over its first `seconds` or more,
    /// from a device opened for them at once.
    std::vector<std::int16_t> Played(const std::function<void(SdlAudio&)>& play,
                                     double seconds) const {
        {
            AssetLocator assets;
            std::vector<std::string> log;
            SdlAudio audio(assets, [&log](const std::string& l) { log.push_back(l); });
            EXPECT_TRUE(audio.ok()) << (log.empty() ? "" : log.front());
            if (audio.ok()) {
                play(audio);
                WaitFor(seconds);
            }
        }
        return Samples();
    }
    /// Closes the device and reads back what it played.
    std::vector<std::int16_t> Samples() const {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        const std::string bytes = apptest::ReadFile(file_);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

  private:
    apptest::ScratchDir dir_;
    std::string file_;
};

// The finished mix through SDL's disk driver, which writes what a speaker would get: the
// loudest effects of the game at once, over the music, stay clear of full scale.
TEST(AudioMix, LoudEffectsTogetherOverTheMusicNeverClip) {
    const std::vector<std::int16_t> samples = DiskMix().Played(
        [](SdlAudio& audio) {
            audio.Play({"music_main"}, true, 1);
            for (const char* loud : {"blood", "false", "fart", "motor", "explosion", "bubble1"})
                ASSERT_GT(audio.Play({loud}, false, 1), 0) << loud;
        },
        0.9);
    ASSERT_GT(samples.size(), 22050u) << "a quarter of a second or more was written";
    int loudest = 0, atFullScale = 0;
    for (std::int16_t s : samples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        atFullScale += std::abs(static_cast<int>(s)) >= 32767 ? 1 : 0;
    }
    EXPECT_EQ(atFullScale, 0) << "of " << samples.size() << " samples";
    EXPECT_LT(loudest, 32000);
    EXPECT_GT(loudest, 16000) << "the effects are loud, not buried";
}

// The program opens the device after its first frame: what started before is heard then.
TEST(AudioMix, VoicesStartedBeforeTheDeviceOpensAreHeardOnceItDoes) {
    DiskMix mix;
    {
        AssetLocator assets;
        std::vector<std::string> log;
        SdlAudio audio(
            assets, [&log](const std::string& l) { log.push_back(l); }, true);
        const platform::VoiceId music = audio.Play({"music_menu"}, true, 1);
        ASSERT_GT(music, 0);
        EXPECT_TRUE(audio.IsPlaying(music));
        EXPECT_FALSE(mix.written()) << "no device is open yet";
        audio.Open();
        ASSERT_TRUE(audio.ok()) << (log.empty() ? "" : log.front());
        mix.WaitFor(0.5);
        EXPECT_TRUE(audio.IsPlaying(music));
    }
    const std::vector<std::int16_t> samples = mix.Samples();
    ASSERT_GT(samples.size(), 22050u);
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](std::int16_t s) {
        return std::abs(s) > 1000;
    })) << "the music is heard";
}

// Quiet sound passes at the level it would have had without the mixer's room; a loud burst
// is held under the ceiling and the gain comes back after it.
TEST(MixLimiter, GivesQuietSoundBackItsLevelAndHoldsLoudSoundUnderTheCeiling) {
    MixLimiter limiter(44100);
    std::vector<std::int32_t> quiet(2 * 441, 4000), loud(2 * 4410, 30000);
    for (size_t i = 1; i < loud.size(); i += 4)
        loud[i] = -30000; // a square wave on one side
    std::vector<std::int16_t> out(loud.size());
    limiter.Process(quiet.data(), out.data(), 441);
    // Heard once the limiter's look ahead has passed.
    EXPECT_EQ(out[2 * 400], static_cast<std::int16_t>(4000 * MixLimiter::kMakeUp));
    limiter.Process(loud.data(), out.data(), 4410);
    for (std::int16_t s : out)
        ASSERT_LE(std::abs(static_cast<int>(s)),
                  static_cast<int>(MixLimiter::kCeiling * 32768) + 1);
    EXPECT_LT(limiter.gain(), 1.f);
    std::vector<std::int32_t> after(2 * 44100, 1000);
    std::vector<std::int16_t> afterOut(after.size());
    limiter.Process(after.data(), afterOut.data(), 44100);
    EXPECT_NEAR(limiter.gain(), MixLimiter::kMakeUp, 0.01f) << "back within a second";
}

int Loudest(const std::vector<std::int16_t>& samples);

/// The flat tops of waves cut off at a level: runs of five or more equal samples on one
/// channel at the very top of the mix (within 1 % of its loudest). Neither the game's sounds
/// nor a limited mix of them have any; a mix clipped, or turned down only once its peaks are
/// there, has one on every loud wave.
int FlatTops(const std::vector<std::int16_t>& samples, int channels) {
    const int top = Loudest(samples) * 99 / 100;
    int runs = 0;
    for (int c = 0; c < channels; ++c) {
        int length = 1;
        for (size_t i = static_cast<size_t>(c + channels); i < samples.size(); i += channels) {
            const bool same = samples[i] == samples[i - static_cast<size_t>(channels)];
            length = same ? length + 1 : 1;
            runs += length == 5 && std::abs(static_cast<int>(samples[i])) >= top ? 1 : 0;
        }
    }
    return runs;
}

int Loudest(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (std::int16_t s : samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

// A sum three times past what 16 bits hold is turned down whole: a wave comes out, not one
// cut flat at the top.
TEST(MixLimiter, LimitsASumPastSixteenBitsWithoutCuttingItsTops) {
    MixLimiter limiter(44100);
    std::vector<std::int32_t> sum(2 * 4410);
    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = static_cast<std::int32_t>(3 * 32767 * std::sin(static_cast<double>(i / 2) / 20));
    std::vector<std::int16_t> out(sum.size());
    limiter.Process(sum.data(), out.data(), 4410);
    const int ceiling = static_cast<int>(MixLimiter::kCeiling * 32768) + 1;
    EXPECT_LE(Loudest(out), ceiling);
    EXPECT_GT(Loudest(out), ceiling - 16) << "the peaks reach the ceiling";
    EXPECT_EQ(FlatTops(out, 2), 0);
}

// The finished mix as a speaker gets it: the same loud sound started four times at once (its
// waves meet exactly, well past full scale) is limited as a whole, with no flat tops.
TEST(AudioMix, VoicesSummedPastSixteenBitsAreLimitedNotClipped) {
    const std::vector<std::int16_t> samples = DiskMix().Played(
        [](SdlAudio& audio) {
            for (int i = 0; i < 4; ++i)
                ASSERT_GT(audio.Play({"explosion"}, false, 1), 0);
        },
        2.5);
    const int ceiling = static_cast<int>(MixLimiter::kCeiling * 32768) + 1;
    EXPECT_LE(Loudest(samples), ceiling);
    EXPECT_GT(Loudest(samples), ceiling * 3 / 4) << "the explosions are heard loud";
    EXPECT_EQ(FlatTops(samples, kMixChannels), 0);
}

/// Where a scaled copy of `own` lies in `heard`, and by how much it was scaled: the frame
/// offset near `guess` where the two differ least.
struct Fit {
    std::ptrdiff_t at = -1;
    double scale = 0, error = 1e300;
};

Fit FitAround(const std::vector<std::int16_t>& own, const std::vector<std::int16_t>& heard,
              std::ptrdiff_t guess) {
    Fit best;
    for (std::ptrdiff_t at = guess - 128; at <= guess + 128; at += kMixChannels) {
        if (at < 0 || at + static_cast<std::ptrdiff_t>(own.size()) >
                          static_cast<std::ptrdiff_t>(heard.size()))
            continue;
        double cross = 0, self = 0, error = 0;
        for (size_t i = 0; i < own.size(); ++i) {
            cross += static_cast<double>(own[i]) * heard[static_cast<size_t>(at) + i];
            self += static_cast<double>(own[i]) * own[i];
        }
        const double scale = self > 0 ? cross / self : 0;
        for (size_t i = 0; i < own.size(); ++i)
            error += std::pow(heard[static_cast<size_t>(at) + i] - scale * own[i], 2);
        if (error < best.error) best = {at, scale, error};
    }
    return best;
}

TEST(AudioMix, AQuietEffectComesOutAsItsOwnWaveOnlyScaled) {
    const AssetLocator assets;
    std::string why;
    const auto sound = DecodeOgg(assets.Find("sounds/true.ogg"), why);
    ASSERT_TRUE(sound) << why;
    // Alone, quiet enough that the limiter has nothing to turn down.
    const std::vector<std::int16_t> heard = DiskMix().Played(
        [](SdlAudio& audio) { ASSERT_GT(audio.Play({"true"}, false, 0.3f), 0); }, 1.2);
    const std::vector<std::int16_t>& own = sound->samples;
    // Nothing else plays: the mix is silent up to the effect's first sound.
    const auto audible = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > 64; };
    const std::ptrdiff_t guess =
        (std::find_if(heard.begin(), heard.end(), audible) - heard.begin()) -
        (std::find_if(own.begin(), own.end(), audible) - own.begin());
    const Fit fit = FitAround(own, heard, guess - guess % kMixChannels);
    ASSERT_GE(fit.at, 0) << "the effect is heard whole";
    EXPECT_GT(fit.scale, 0.1);
    EXPECT_LT(fit.scale * Loudest(own), MixLimiter::kCeiling * 32768) << "quiet enough";
    int changed = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        const double want = fit.scale * own[i];
        changed +=
            std::abs(heard[static_cast<size_t>(fit.at) + i] - want) > 3 + 0.01 * std::abs(want) ? 1
                                                                                                : 0;
    }
    EXPECT_EQ(changed, 0) << "of " << own.size() << " samples, scaled by " << fit.scale;
}

} // namespace
