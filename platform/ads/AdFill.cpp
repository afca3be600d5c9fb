/*
 * Turns a text setting into an AdFill by exact, case-sensitive match, where a failure may carry
 * its own message.
 */
#include "AdFill.h"

namespace platform::ads {

namespace {
constexpr std::string_view kFailPrefix = "fail";
constexpr std::string_view kStockFailure = "No fill";
} // namespace

std::optional<AdFill> AdFill::Parse(std::string_view text) {
    if (text == "always") return Always();
    if (text == "never") return Never();
    if (text == kFailPrefix) return Failing(std::string(kStockFailure));
    if (text.starts_with(kFailPrefix) && text.size() > kFailPrefix.size() &&
        text[kFailPrefix.size()] == ':') {
        // "fail:Timeout" yields "Timeout", "fail:" falls back to the stock message, and "failed"
        // never gets here.
        const std::string_view message = text.substr(kFailPrefix.size() + 1);
        return Failing(std::string(message.empty() ? kStockFailure : message));
    }
    return std::nullopt;
}

} // namespace platform::ads
