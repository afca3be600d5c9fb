/*
 * Mounts a small tmpfs over a folder and can use up all its room with one filler file. The
 * constructor first moves the process into a private mount namespace, once for all disks, then
 * mounts; either step can fail, leaving mounted() false and the reason in why().
 */
#include "SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace smalldisk {

namespace {

constexpr const char* kFiller = ".filler";

bool WriteProc(const char* file, const std::string& text) {
    std::ofstream out(file);
    // The text is buffered, so a refusal by the kernel may show only at close; the state is read
    // after it.
    out << text;
    out.close();
    return static_cast<bool>(out);
}

/// A mount namespace for this process alone. Root makes one outright; anyone else makes a
/// user namespace first, in which they are allowed to mount, with their own ids kept.
bool PrivateMounts(std::string& why) {
    // The outcome is kept for the whole process: a second disk reuses the namespace, and a failure
    // is returned again without another try.
    static bool entered = false;
    static std::string failed;
    if (entered || !failed.empty()) return why = failed, entered;
    // Read before unshare, because in a new user namespace these ids are unmapped until the maps
    // are written.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    // For a plain user, setgroups must be denied before gid_map is written, or the kernel refuses
    // the map.
    if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        failed = std::string("unshare: ") + std::strerror(errno);
    } else if (uid != 0 && !(WriteProc("/proc/self/setgroups", "deny") &&
                             WriteProc("/proc/self/uid_map",
                                       std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
                             WriteProc("/proc/self/gid_map",
                                       std::to_string(gid) + " " + std::to_string(gid) + " 1"))) {
        failed = "cannot map this user into a namespace of its own";
    } else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        failed = std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    entered = failed.empty();
    why = failed;
    return entered;
}

} // namespace

SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!PrivateMounts(why_)) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    // A lazy unmount works even while a file on the disk is still open.
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int fd = open((folder_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    const std::string block(4096, 'x');
    // Ends when not even part of a block can be written.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // The last few bytes of a block left over.
    while (write(fd, "x", 1) > 0) {
    }
    close(fd);
}

void SmallDisk::Free() {
    std::error_code ec;
    std::filesystem::remove(folder_ / kFiller, ec);
}

} // namespace smalldisk
