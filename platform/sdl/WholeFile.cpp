#include "WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

std::string Error() {
    return std::strerror(errno);
}

/// Fills the open descriptor and closes it; false with `why` set when any of it failed.
bool FillAndClose(int fd, const FileWriter& write, bool sync, std::string& why) {
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        why = Error();
        close(fd);
        return false;
    }
    bool ok = write(file) && std::fflush(file) == 0 && !std::ferror(file);
    if (!ok && why.empty()) why = errno ? Error() : "the file was not written whole";
    // The bytes reach the disk before the new name points at them.
    if (ok && sync && fsync(fileno(file)) != 0) ok = (why = Error(), false);
    if (std::fclose(file) != 0 && ok) ok = (why = Error(), false);
    return ok;
}

// A name beside the file that nothing else uses; the file keeps the mode it had.
bool ReplaceRegular(const fs::path& path, const struct stat* before, const FileWriter& write,
                    std::string& why) {
    std::string temp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temp = path.string() + ".part-" + std::to_string(getpid()) + "-" + std::to_string(n);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = "cannot make a file beside it: " + Error();
        return false;
    }
    if (before) fchmod(fd, before->st_mode & 07777);
    if (!FillAndClose(fd, write, true, why) || std::rename(temp.c_str(), path.c_str()) != 0) {
        if (why.empty()) why = Error();
        unlink(temp.c_str());
        return false;
    }
    return true;
}

// A device or a pipe: never waited on when nothing reads it, and never taken away.
bool WriteInto(const fs::path& path, const FileWriter& write, std::string& why) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENXIO ? "nothing reads from it" : Error();
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return FillAndClose(fd, write, false, why);
}

} // namespace

bool WriteWholeFile(const std::string& path, const FileWriter& write, std::string& why) {
    why.clear();
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return (why = "it is a folder", false);
        if (!S_ISREG(st.st_mode)) return WriteInto(path, write, why);
        // Through a link, the file it names is replaced and the link kept.
        std::error_code ec;
        const fs::path real = fs::canonical(path, ec);
        return ReplaceRegular(ec ? fs::path(path) : real, &st, write, why);
    }
    if (errno != ENOENT) return (why = Error(), false);
    // A link to a file not there yet: the file goes where the link points.
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        const fs::path to = fs::read_symlink(path, ec);
        target = to.is_absolute() ? to : fs::path(path).parent_path() / to;
    }
    return ReplaceRegular(target, nullptr, write, why);
}

} // namespace platform::sdl
