#include "PictureCache.h"

#include "PictureFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".pic";
constexpr std::uintmax_t kLargestFile = 64u << 20;

/// A file's bytes, read without first clearing the memory they go to.
struct FileBytes {
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
    std::span<const unsigned char> span() const { return {data.get(), size}; }
};

/// A file's bytes, or why it was not read: nothing to say when there is no such file.
struct FileRead {
    std::optional<FileBytes> bytes;
    std::string why;
};

FileRead ReadWhole(const std::string& path) {
    // Not held up by something other than a file under a picture's name (a pipe, say).
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {std::nullopt, errno == ENOENT ? "" : std::strerror(errno)};
    struct stat st {};
    FileRead read;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        read.why = "it is not a regular file";
    else if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > kLargestFile)
        read.why = "it is larger than any picture of the game";
    else {
        const size_t want = static_cast<size_t>(st.st_size);
        FileBytes got{std::unique_ptr<unsigned char[]>(new unsigned char[want]), 0};
        while (got.size < want) {
            const ssize_t n = ::read(fd, got.data.get() + got.size, want - got.size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break; // cut short while it was read: the checks tell
            got.size += static_cast<size_t>(n);
        }
        read.bytes = std::move(got);
    }
    close(fd);
    return read;
}

/// "<family hash>-<width>x<height>.pic" taken apart; false for any other name.
bool ParseName(const std::string& name, std::uint64_t& hash, int& w, int& h) {
    char tail = 0;
    return std::sscanf(name.c_str(), "%16" SCNx64 "-%dx%d.pi%c", &hash, &w, &h, &tail) == 4 &&
           tail == 'c' && name.size() > 4 && name.compare(name.size() - 4, 4, kSuffix) == 0;
}

} // namespace

std::uint64_t HashOf(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < bytes; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

void PictureCache::Open(const std::string& folder, const std::string& version, LogFn log,
                        std::uint64_t budget) {
    log_ = LogOnce(std::move(log));
    budget_ = budget;
    version_ = version + "|";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        log_.Log("pictures: cannot keep painted pictures in " + folder +
                 "; every launch paints them");
        return;
    }
    folder_ = folder;
}

PictureCache::~PictureCache() {
    if (!enabled()) return;
    // The pictures used in this run are the last to go when the folder is pruned; marked as
    // the run ends, so that loading them at start-up costs no writes.
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const std::string& path : used_)
        fs::last_write_time(path, now, ec);
    Prune();
}

std::string PictureCache::NameOf(std::uint64_t hash, int width, int height) {
    char name[64];
    std::snprintf(name, sizeof name, "/%016" PRIx64 "-%dx%d%s", hash, width, height, kSuffix);
    return name;
}

std::optional<KeptPicture> PictureCache::Load(const std::string& recipe, int width, int height,
                                              PictureLimit limit) {
    KeptPicture picture;
    const PixelRoom room = [&picture](int w, int h) {
        picture.pixels = Pixels(w, h);
        return picture.pixels.argb.data();
    };
    const std::optional<ReadPicture> read = LoadInto(recipe, width, height, limit, room);
    if (!read) return std::nullopt;
    picture.body = read->body;
    return picture;
}

std::optional<ReadPicture> PictureCache::LoadInto(const std::string& recipe, int width, int height,
                                                  PictureLimit limit, const PixelRoom& room) {
    if (!enabled()) return std::nullopt;
    const std::string family = version_ + recipe;
    const std::string name = NameOf(HashOf(family), width, height);
    bool missing = false;
    std::optional<ReadPicture> picture =
        Read(folder_ + name, family, width, height, limit, room, missing);
    if (picture) used_.insert(folder_ + name);
    // Not kept by this player yet: perhaps painted when the game was built.
    if (!picture && missing && !shipped_.empty())
        picture = Read(shipped_ + name, family, width, height, limit, room, missing);
    return picture;
}

std::optional<ReadPicture> PictureCache::Read(const std::string& path, const std::string& family,
                                              int width, int height, PictureLimit limit,
                                              const PixelRoom& room, bool& missing) {
    const FileRead read = ReadWhole(path);
    missing = !read.bytes && read.why.empty();
    if (!read.bytes) {
        if (!missing) Ignore(path, read.why);
        return std::nullopt;
    }
    std::string why;
    std::optional<ReadPicture> picture =
        DecodePicture(read.bytes->span(), family, width, height, limit, room, why);
    if (!picture) Ignore(path, why);
    return picture;
}

void PictureCache::Ignore(const std::string& path, const std::string& why) {
    log_(path, "pictures: ignoring " + path + " (" + why + "); painting it again");
}

void PictureCache::Store(const std::string& recipe, int width, int height,
                         const KeptPicture& picture) {
    if (!enabled() || picture.pixels.empty()) return;
    const std::string family = version_ + recipe;
    const std::uint64_t hash = HashOf(family);
    const std::string path = folder_ + NameOf(hash, width, height);
    // Written aside under a name no other writer uses (another copy of the game, another
    // renderer in this one) and renamed: a reader never sees half a file.
    static std::atomic<unsigned> written{0};
    const std::string part =
        path + ".part" + std::to_string(getpid()) + "-" + std::to_string(written++);
    const std::vector<unsigned char> bytes = EncodePicture(family, width, height, picture);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    std::error_code ec;
    if (!out || (fs::rename(part, path, ec), ec)) {
        fs::remove(part, ec);
        log_("store", "pictures: cannot write into " + folder_ + "; pictures are painted again");
        return;
    }
    if (listed_) sizes_[hash].emplace_back(width, height);
}

std::vector<std::pair<int, int>> PictureCache::Sizes(const std::string& recipe) {
    if (!enabled()) return {};
    if (!listed_) ReadListing();
    const auto it = sizes_.find(HashOf(version_ + recipe));
    return it == sizes_.end() ? std::vector<std::pair<int, int>>{} : it->second;
}

void PictureCache::ReadListing() {
    listed_ = true;
    for (const std::string& folder : {folder_, shipped_}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !folder.empty() && !ec && it != end;
             it.increment(ec)) {
            std::uint64_t hash = 0;
            int w = 0, h = 0;
            if (ParseName(it->path().filename().string(), hash, w, h))
                sizes_[hash].emplace_back(w, h);
        }
    }
}

// The longest unused pictures go until the folder is well under its budget; parts of files
// a crash left behind go too.
void PictureCache::Prune() const {
    struct File {
        fs::path path;
        std::uintmax_t size;
        fs::file_time_type used;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::uint64_t hash = 0;
        int w = 0, h = 0;
        if (name.find(".part") != std::string::npos) {
            // Another run may be writing it still; a part an hour old was left by a crash.
            std::error_code e;
            if (fs::file_time_type::clock::now() - it->last_write_time(e) > std::chrono::hours(1))
                fs::remove(it->path(), e);
            continue;
        }
        if (!ParseName(name, hash, w, h)) continue;
        std::error_code e;
        const File f{it->path(), it->file_size(e), it->last_write_time(e)};
        if (e) continue;
        total += f.size;
        files.push_back(f);
    }
    if (total <= budget_) return;
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        if (total <= budget_ / 4 * 3) break;
        if (fs::remove(f.path, ec)) total -= f.size;
    }
}

} // namespace platform::sdl
