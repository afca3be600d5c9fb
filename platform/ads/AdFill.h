#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::ads {

/// How the simulated network answers the requests made from now on: every one fills, none
/// ever answers, or each fails with a message (the rewarded video reports it).
struct AdFill {
    enum class Mode { Always, Never, Fail };
    Mode mode = Mode::Always;
    std::string message; ///< the failure's message

    static AdFill Always() { return {}; }
    static AdFill Never() { return {Mode::Never, {}}; }
    static AdFill Failing(std::string message) { return {Mode::Fail, std::move(message)}; }

    /// "always", "never" or "fail:MESSAGE" (a bare "fail" gets a stock message); nothing for
    /// anything else.
    static std::optional<AdFill> Parse(std::string_view text);
};

} // namespace platform::ads
