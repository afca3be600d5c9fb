#include "DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace Wobblewit::App {

// Never waits: not for the lock, nor on whatever odd thing (a pipe) sits at the lock's name.
// The file is not handed to the programs this one starts, which would hold the lock on.
DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // A lock file this user may only read still takes the lock.
    if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) {
        why_ = std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unheld;
    why_ = std::strerror(error);
    close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

} // namespace Wobblewit::App
