#pragma once

// Keys of the sound kit: one OGG file each under assets/sounds/, named by the key.

#include "platform/Platform.h"

#include <string>

namespace Wobblewit::Sounds {

inline platform::AudioClip Clip(const std::string& key, float seconds = 0) {
    return {key, seconds};
}

/// The six tap sounds played for "Bubble": bubble1 .. bubble6.
inline platform::AudioClip Bubble(int n) {
    return Clip("bubble" + std::to_string(n), 0.25f);
}

/// The whisper of "Suara Bisik", "wik, wik" and a breath of silence, made to loop.
inline platform::AudioClip Whisper() {
    return Clip("wik_wik", 2.83f);
}

// The other effects, by the key of their file:
//   true, false, win, blood, punch, eating, fart, motor, explosion, water,
//   suara_rakyat_1 .. suara_rakyat_4
// and the looping music of each scene: music_menu, music_main.

} // namespace Wobblewit::Sounds
