#pragma once

#include <string_view>

namespace engine {

// Characters as the player sees them: a letter with its accents, an emoji with its skin tone,
// a family or a flag joined into one (Unicode's grapheme clusters). A byte that is not UTF-8
// counts as one character of its own, as the replacement character it is shown as.

/// How many characters the text holds.
int CountCharacters(std::string_view text);
/// The text's first `count` characters (all of it when it holds fewer).
std::string_view FirstCharacters(std::string_view text, int count);
/// The text without its last character.
std::string_view WithoutLastCharacter(std::string_view text);

} // namespace engine
