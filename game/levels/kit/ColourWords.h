#pragma once

// The colour words the levels write, in both languages: the rangers' colours, the tiles that
// are read by their words, the buttons pressed in the order of their words.

#include "game/content/Said.h"

namespace Wobblewit::ColourWords {

inline constexpr Said kRed{"merah", "red"};
inline constexpr Said kBlue{"biru", "blue"};
inline constexpr Said kGreen{"hijau", "green"};
inline constexpr Said kYellow{"kuning", "yellow"};
inline constexpr Said kPink{"pink", "pink"};
inline constexpr Said kBlack{"hitam", "black"};
inline constexpr Said kPurple{"ungu", "purple"};

} // namespace Wobblewit::ColourWords
