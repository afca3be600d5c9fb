#pragma once

#include <string>

namespace Wobblewit::App {

/// One game at a time on a data folder: the first to start holds an advisory lock on a file
/// in it, which the system lets go of when that program ends, however it ends. A second finds
/// the lock held and leaves the folder alone, so the two never save over each other.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "wobblewit.lock";

    enum class State {
        Held,          ///< this program has the folder
        HeldElsewhere, ///< another program has it
        Unheld,        ///< no lock can be had here (see why()); play goes on without one
    };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    const std::string& why() const { return why_; }

  private:
    int fd_ = -1;
    State state_ = State::Unheld;
    std::string why_;
};

} // namespace Wobblewit::App
