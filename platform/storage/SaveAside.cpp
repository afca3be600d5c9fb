#include "SaveAside.h"

#include <ctime>
#include <string>

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

// The WAL journal's companion files belong to their database and move with it: a stale
// journal left beside a new database would be replayed into it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    char text[32] = "unknown-time";
    if (const std::tm* utc = std::gmtime(&now))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", utc);
    return text;
}

fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    fs::path candidate = base;
    for (int n = 2; Present(candidate) || Present(WithSuffix(candidate, "-wal")); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

} // namespace

bool Present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path aside = AsideName(file);
    fs::rename(file, aside, error);
    for (const char* companion : kCompanions)
        if (!error && Present(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion), error);
    return error ? fs::path() : aside;
}

} // namespace platform::storage
