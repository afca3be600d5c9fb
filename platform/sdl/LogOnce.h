#pragma once

#include <functional>
#include <set>
#include <string>

namespace platform::sdl {

using LogFn = std::function<void(const std::string&)>;

/// Logs a problem the first time it is seen, so a missing picture drawn every frame costs
/// one line.
class LogOnce {
  public:
    explicit LogOnce(LogFn log) : log_(std::move(log)) {}
    void operator()(const std::string& key, const std::string& line) {
        if (seen_.insert(key).second && log_) log_(line);
    }
    void Log(const std::string& line) const {
        if (log_) log_(line);
    }
    const LogFn& fn() const { return log_; }

  private:
    LogFn log_;
    std::set<std::string> seen_;
};

} // namespace platform::sdl
