/*
 * Decodes UTF-8 one code point at a time, lower-cases it and encodes it again, so broken input
 * costs single bytes and never stops the walk.
 */
#include "LowerCase.h"

#include <utf8proc.h>

namespace Wobblewit {

namespace {
constexpr utf8proc_int32_t kReplacement = 0xFFFD;

void Append(std::string& out, utf8proc_int32_t codepoint) {
    // Four bytes hold the longest UTF-8 encoding; no terminator is written, so n sets the length.
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(codepoint, bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
}
} // namespace

LowerCaseResult LowerCaseUtf8(std::string_view text) {
    LowerCaseResult result;
    // Only a first guess: a stray byte grows to three as U+FFFD.
    result.text.reserve(text.size());
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(at, left, &codepoint);
        // Errors come back negative; adding one to the position would step backwards.
        if (used <= 0) {
            // Resynchronise on the next byte: one replacement per stray byte.
            codepoint = kReplacement;
            used = 1;
            ++result.invalidBytes;
        } else {
            codepoint = utf8proc_tolower(codepoint);
        }
        Append(result.text, codepoint);
        at += used;
        left -= used;
    }
    return result;
}

} // namespace Wobblewit
