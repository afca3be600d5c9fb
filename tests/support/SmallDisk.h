#pragma once

// A disk of a few hundred kilobytes for the tests of a full disk: a tmpfs mounted over an
// empty folder, in a mount namespace of the test's own process, so that no other test sees it
// and it goes when the process ends. The programs the test starts share it.

#include <filesystem>
#include <string>

namespace smalldisk {

class SmallDisk {
  public:
    /// Mounts `bytes` of room on `folder` (made when missing).
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// False where this machine does not let a test mount a disk; why() says why.
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    /// Takes every byte left with one file; Free() gives them back.
    void Fill();
    void Free();

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace smalldisk
