#pragma once

// The hint of every playable level, one short trick each, shown on the hint panel; the texts
// live in the level table, each in its level's row.

#include <string>
#include <string_view>

namespace Wobblewit::HintTable {

inline constexpr int kLevelsWithHint = 60;

/// The hint of a level number; empty for the ending and anything past the sixty levels. With
/// a keyboard at hand, the levels played by moving the phone or with its back key also name
/// the computer's key for it.
std::string For(int level, bool keyboard);

} // namespace Wobblewit::HintTable
