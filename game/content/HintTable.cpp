#include "HintTable.h"

#include "game/progression/LevelCatalogue.h"
#include "game/progression/Say.h"

namespace Wobblewit::HintTable {

static_assert(kLevelsWithHint == kPlayableLevelCount - 1, "every level but the ending has a hint");

// The hints of the levels played with the phone itself speak of the phone; where there is a
// keyboard they also name the computer's way, on a line of its own. Both in the language
// the game speaks.
std::string For(int level, bool keyboard) {
    if (level < 1 || level > kLevelsWithHint) return {};
    const LevelTexts& texts = LevelRowOf(level).texts;
    std::string hint = Say(texts.hint);
    if (keyboard && !texts.computerKey.empty()) hint.append("\n").append(Say(texts.computerKey));
    return hint;
}

} // namespace Wobblewit::HintTable
