/*
 * Checks how AudioSource turns clips into voices on the harness's platform audio: looping music,
 * overlapping one-shots, stop, mute, volume and deactivation. The fixture builds one scene with
 * two sources, the music on a child of the object that holds the effects, so a test can steer them
 * apart or switch both off through the parent. Tests act on the sources, let frames pass where
 * time matters, then compare the platform's record of started sounds with the voices still
 * playing.
 */
#include "engine/AudioSource.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

struct Audio : ::testing::Test {
    GameHarness h;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;

    void SetUp() override {
        h.Build([this](Scene& s) {
            auto& manager = s.CreateRoot("AudioManager");
            effects = &manager.AddComponent<AudioSource>();
            auto& bgm = manager.AddChild("Music");
            music = &bgm.AddComponent<AudioSource>();
            music->clip = {"music:menu", 30};
            music->loop = true;
        });
    }
    // Sorted, so expectations don't depend on the order of the voices; duplicates stay, so two
    // voices of one clip show up twice.
    std::vector<std::string> playing() {
        auto p = h.platform().audio.Playing();
        std::sort(p.begin(), p.end());
        return p;
    }
    // Needs at least one started sound, since back() on an empty list is undefined.
    float lastVolume() { return h.platform().audio.played.back().volume; }
};

TEST_F(Audio, OneShotsPlayOverEachOtherAndOverTheMusic) {
    music->Play();
    effects->PlayOneShot({"sfx:bubble1", 0.4f});
    h.Seconds(0.1);
    effects->PlayOneShot({"sfx:bubble1", 0.4f});
    effects->PlayOneShot({"sfx:true", 1});
    EXPECT_EQ(playing(),
              (std::vector<std::string>{"music:menu", "sfx:bubble1", "sfx:bubble1", "sfx:true"}));
    // Now at 0.6 s: the bubbles ended at 0.4 and 0.5 s, while "sfx:true" lasts until 1.1 s.
    h.Seconds(0.5);
    EXPECT_EQ(playing(), (std::vector<std::string>{"music:menu", "sfx:true"}));
    // Counts starts, not playing voices, so it stays at 2 after both have ended.
    EXPECT_EQ(h.CountSound("sfx:bubble1"), 2);
}

TEST_F(Audio, PlayStartsTheMusicAfreshAndStopEndsOnlyIt) {
    music->Play();
    effects->PlayOneShot({"sfx:win", 1});
    music->Play();
    EXPECT_EQ(h.CountSound("music:menu"), 2);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(playing(), (std::vector<std::string>{"sfx:win"}));
}

TEST_F(Audio, MuteSilencesWhatPlaysAndWhatComesUntilUnmuted) {
    music->Play(); // voice 1
    music->SetMute(true);
    EXPECT_EQ(h.platform().audio.VolumeOf(1), 0.f);
    EXPECT_TRUE(music->isPlaying()); // muted, not stopped
    effects->SetMute(true);
    effects->PlayOneShot({"sfx:punch", 1});
    EXPECT_EQ(lastVolume(), 0.f);
    effects->SetMute(false);
    effects->PlayOneShot({"sfx:punch", 1});
    EXPECT_EQ(lastVolume(), 1.f);
    music->SetMute(false);
    EXPECT_EQ(h.platform().audio.VolumeOf(1), 1.f);
}

TEST_F(Audio, VolumeAppliesToThePlayingMusicAndStaysInRange) {
    music->Play(); // voice 1
    music->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(h.platform().audio.VolumeOf(1), 0.4f);
    // Out of range values are clamped: -1 gives 0 and 3 gives 1.
    music->SetVolume(-1);
    EXPECT_EQ(music->volume(), 0.f);
    music->SetVolume(3);
    EXPECT_EQ(music->volume(), 1.f);
    music->SetMute(true);
    music->SetVolume(0.8f);
    EXPECT_EQ(h.platform().audio.VolumeOf(1), 0.f);
}

TEST_F(Audio, HidingTheSourceStopsEverythingItPlays) {
    music->Play();
    effects->PlayOneShot({"sfx:motor", 3});
    // The music sits on a child object, so switching off the parent reaches both sources.
    h.Get("AudioManager").SetActive(false);
    EXPECT_TRUE(playing().empty());
}

/// Plays its clip from a timed sequence, as the success panel plays "Win".
class DelayedSound : public Behaviour {
  protected:
    void Start() override { StartSequence(Later()); }
    Sequence Later() {
        co_await Seconds(0.7f);
        GetComponent<AudioSource>()->PlayOneShot({"sfx:win", 1});
    }
};

TEST_F(Audio, SoundsCarryTheTimeOfTheFrameTheyStartIn) {
    h.Get("AudioManager").AddComponent<DelayedSound>();
    h.Frames(1); // starts the wait at 1/60 s
    h.Seconds(1);
    ASSERT_EQ(h.CountSound("sfx:win"), 1);
    // The wait ends at about 0.7167 s, and the sound starts in the first frame from then on: up to
    // one frame late, but not early.
    EXPECT_NEAR(h.Sounds().back().time, 1.0 / 60 + 0.7, 1.0 / 60 + 1e-6);
    EXPECT_GE(h.Sounds().back().time, 1.0 / 60 + 0.7 - 1e-6);
}

TEST_F(Audio, AnEmptyClipPlaysNothing) {
    effects->PlayOneShot({});
    // SetUp gives this source no clip, so Play has an empty one too.
    effects->Play();
    EXPECT_TRUE(h.Sounds().empty());
}

} // namespace
