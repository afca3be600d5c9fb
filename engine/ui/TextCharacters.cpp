/*
 * One walker decodes the UTF-8 and reports the byte offset where each grapheme starts; counting
 * and cutting are built on those offsets. The cuts return views into the caller's text, which must
 * outlive them.
 */
#include "TextCharacters.h"

#include <cstddef>
#include <utf8proc.h>

namespace engine {

namespace {

constexpr utf8proc_int32_t kReplacement = 0xFFFD;

/// Walks the text's characters, calling `at(offset)` where each begins; stops when it says so.
template <class AtStart> void EachCharacter(std::string_view text, AtStart at) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_int32_t before = -1, state = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(
            bytes + offset, static_cast<utf8proc_ssize_t>(text.size() - offset), &codepoint);
        // An undecodable byte is stepped over singly, so the loop advances on bad input too.
        if (used <= 0) {
            codepoint = kReplacement;
            used = 1;
        }
        // The first codepoint starts a character by definition; state carries the context that
        // longer joins, such as flags, need between calls.
        if (before < 0 || utf8proc_grapheme_break_stateful(before, codepoint, &state))
            if (!at(offset)) return;
        before = codepoint;
        offset += static_cast<std::size_t>(used);
    }
}

} // namespace

int CountCharacters(std::string_view text) {
    int count = 0;
    EachCharacter(text, [&count](std::size_t) { return ++count, true; });
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::size_t end = text.size();
    int seen = 0;
    EachCharacter(text, [&](std::size_t start) {
        // The start that follows the first count characters becomes the end: for "abc" and 2, the
        // third start, offset 2, leaves "ab".
        if (seen++ < count) return true;
        end = start;
        return false;
    });
    return text.substr(0, end);
}

std::string_view WithoutLastCharacter(std::string_view text) {
    std::size_t last = 0;
    EachCharacter(text, [&last](std::size_t start) { return last = start, true; });
    return text.substr(0, last);
}

} // namespace engine
