#pragma once

#include <string>
#include <string_view>

namespace Wobblewit {

/// The result of lower-casing a typed text.
struct LowerCaseResult {
    std::string text;
    int invalidBytes = 0; ///< bytes that were not UTF-8, each replaced by U+FFFD
};

/// Maps every letter of a UTF-8 text to its Unicode lower-case form; everything else stays.
/// Bytes that are not valid UTF-8 become the replacement character, so the result is always
/// valid UTF-8.
LowerCaseResult LowerCaseUtf8(std::string_view text);

} // namespace Wobblewit
