#pragma once

// The hint of every playable level, one short trick each, shown on the hint panel.

#include <array>
#include <string_view>

namespace Wobblewit::HintTable {

inline constexpr int kLevelsWithHint = 60;

/// Entry i is the hint of level i + 1.
const std::array<std::string_view, kLevelsWithHint>& Texts();

/// The hint of a level number; empty for the ending and anything past the sixty levels.
std::string_view For(int level);

} // namespace Wobblewit::HintTable
