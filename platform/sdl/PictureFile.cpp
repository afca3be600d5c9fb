#include "PictureFile.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr char kMagic[8] = {'W', 'O', 'B', 'P', 'I', 'C', '3', '\n'};
constexpr std::uint32_t kRun = 0x80000000u;
constexpr std::uint32_t kLongestFamily = 1u << 16;
/// The check of the whole file, at its end.
constexpr size_t kCheckBytes = sizeof(std::uint64_t);

struct Writer {
    std::vector<unsigned char>& out;
    void Bytes(const void* p, size_t n) {
        const size_t at = out.size();
        out.resize(at + n);
        std::memcpy(out.data() + at, p, n);
    }
    template <class T> void Value(T v) { Bytes(&v, sizeof v); }
};

struct Reader {
    std::span<const unsigned char> in;
    size_t at = 0;
    bool Bytes(void* p, size_t n) {
        if (n > in.size() - at) return false;
        std::memcpy(p, in.data() + at, n);
        at += n;
        return true;
    }
    template <class T> bool Value(T& v) { return Bytes(&v, sizeof v); }
};

/// How the pixels are written: run by run, or one byte a pixel for a picture that is all
/// opaque and grey (the paper, whose grain leaves few runs: a quarter of the bytes to read).
enum class Packing : std::uint8_t { Runs = 0, OpaqueGrey = 1 };

bool IsOpaqueGrey(const std::vector<std::uint32_t>& px) {
    return std::all_of(px.begin(), px.end(), [](std::uint32_t p) {
        return (p >> 24) == 255 && (p >> 16 & 255) == (p & 255) && (p >> 8 & 255) == (p & 255);
    });
}

void EncodeGrey(const std::vector<std::uint32_t>& px, Writer& w) {
    const size_t at = w.out.size();
    w.out.resize(at + px.size());
    for (size_t i = 0; i < px.size(); ++i)
        w.out[at + i] = static_cast<unsigned char>(px[i] & 255);
}

bool DecodeGrey(Reader& r, std::uint32_t* px, size_t size) {
    if (r.in.size() - r.at != size) return false;
    const unsigned char* grey = r.in.data() + r.at;
    for (size_t i = 0; i < size; ++i)
        px[i] = 0xFF000000u | grey[i] * 0x010101u;
    r.at += size;
    return true;
}

/// Runs of one pixel as (kRun | count, pixel); the rest as (count, pixels...).
void EncodeRuns(const std::vector<std::uint32_t>& px, Writer& w) {
    size_t i = 0;
    while (i < px.size()) {
        size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < 0x7fffffff)
            ++run;
        if (run >= 3) {
            w.Value(kRun | static_cast<std::uint32_t>(run));
            w.Value(px[i]);
            i += run;
            continue;
        }
        size_t end = i + 1;
        while (end < px.size() && end - i < 0x7fffffff &&
               !(end + 2 < px.size() && px[end] == px[end + 1] && px[end] == px[end + 2]))
            ++end;
        w.Value(static_cast<std::uint32_t>(end - i));
        w.Bytes(px.data() + i, (end - i) * 4);
        i = end;
    }
}

// Fills `px` up to `size` pixels as it reads; `all` gathers every pixel's bits, so that
// its alpha says whether all of them are opaque.
bool DecodeRuns(Reader& r, std::uint32_t* px, size_t size, std::uint32_t& all) {
    size_t done = 0;
    while (done < size) {
        std::uint32_t control = 0;
        if (!r.Value(control)) return false;
        const size_t count = control & ~kRun;
        if (count == 0 || count > size - done) return false;
        if (control & kRun) {
            std::uint32_t pixel = 0;
            if (!r.Value(pixel)) return false;
            std::fill_n(px + done, count, pixel);
            all &= pixel;
        } else {
            if (!r.Bytes(px + done, count * 4)) return false;
            for (size_t i = done; i < done + count; ++i)
                all &= px[i];
        }
        done += count;
    }
    return r.at == r.in.size();
}

/// A check of bytes, eight at a time in four lanes: every byte of a kept file but the check
/// itself, so that no flipped bit anywhere in it goes unseen.
std::uint64_t ChecksumOf(const unsigned char* bytes, size_t size) {
    std::uint64_t lane[4] = {14695981039346656037ull, 1, 2, 3};
    const size_t words = size / 8;
    for (size_t i = 0; i < words; ++i) {
        std::uint64_t w = 0;
        std::memcpy(&w, bytes + i * 8, 8);
        lane[i & 3] = (lane[i & 3] ^ w) * 1099511628211ull;
    }
    std::uint64_t h = size;
    for (size_t i = words * 8; i < size; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    for (std::uint64_t l : lane)
        h = (h ^ l ^ (l >> 31)) * 1099511628211ull;
    return h;
}

/// Whether the file's closing check matches all that comes before it.
bool CheckHolds(std::span<const unsigned char> bytes) {
    if (bytes.size() < kCheckBytes) return false;
    const size_t body = bytes.size() - kCheckBytes;
    std::uint64_t kept = 0;
    std::memcpy(&kept, bytes.data() + body, kCheckBytes);
    return kept == ChecksumOf(bytes.data(), body);
}

} // namespace

std::vector<unsigned char> EncodePicture(const std::string& family, int width, int height,
                                         const KeptPicture& picture) {
    std::vector<unsigned char> out;
    out.reserve(64 + family.size() + picture.pixels.bytes() / 4);
    Writer w{out};
    w.Bytes(kMagic, sizeof kMagic);
    w.Value(static_cast<std::uint32_t>(family.size()));
    w.Bytes(family.data(), family.size());
    w.Value(static_cast<std::int32_t>(width));
    w.Value(static_cast<std::int32_t>(height));
    w.Value(static_cast<std::int32_t>(picture.pixels.width));
    w.Value(static_cast<std::int32_t>(picture.pixels.height));
    for (float b : picture.body)
        w.Value(b);
    const bool grey = IsOpaqueGrey(picture.pixels.argb);
    w.Value(grey ? Packing::OpaqueGrey : Packing::Runs);
    if (grey)
        EncodeGrey(picture.pixels.argb, w);
    else
        EncodeRuns(picture.pixels.argb, w);
    w.Value(ChecksumOf(out.data(), out.size()));
    return out;
}

namespace {

/// What a file's header says of the picture it holds.
struct Header {
    ReadPicture picture;
    Packing packing = Packing::Runs;
};

// Reads the header; nothing with `why` set when it is not a picture of this family and size,
// or holds more pixels than such a picture can have.
std::optional<Header> ReadHeader(Reader& r, const std::string& family, int width, int height,
                                 PictureLimit limit, std::string& why) {
    char magic[sizeof kMagic];
    std::uint32_t familySize = 0;
    if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        !r.Value(familySize) || familySize > kLongestFamily) {
        why = "not a picture of this game";
        return std::nullopt;
    }
    std::string kept(familySize, '\0');
    std::int32_t w = 0, h = 0;
    if (!r.Bytes(kept.data(), familySize) || !r.Value(w) || !r.Value(h) || kept != family ||
        w != width || h != height) {
        why = "it holds another picture";
        return std::nullopt;
    }
    Header header;
    ReadPicture& p = header.picture;
    bool ok = r.Value(p.width) && r.Value(p.height);
    for (float& b : p.body)
        ok = ok && r.Value(b);
    if (!ok || !r.Value(header.packing) ||
        (header.packing != Packing::OpaqueGrey && header.packing != Packing::Runs)) {
        why = "it is cut short or damaged";
        return std::nullopt;
    }
    if (p.width <= 0 || p.height <= 0 || p.width > limit.width || p.height > limit.height) {
        why = "it claims " + std::to_string(p.width) + "x" + std::to_string(p.height) +
              " pixels, more than such a picture can have";
        return std::nullopt;
    }
    return header;
}

} // namespace

std::optional<ReadPicture> DecodePicture(std::span<const unsigned char> bytes,
                                         const std::string& family, int width, int height,
                                         PictureLimit limit, const PixelRoom& room,
                                         std::string& why) {
    Reader r{bytes.first(bytes.size() - std::min(bytes.size(), kCheckBytes))};
    std::optional<Header> header = ReadHeader(r, family, width, height, limit, why);
    if (!header) return std::nullopt;
    // The whole file is checked before its pixels are given any room.
    if (!CheckHolds(bytes)) {
        why = "it is cut short or damaged";
        return std::nullopt;
    }
    ReadPicture& picture = header->picture;
    std::uint32_t* px = room(picture.width, picture.height);
    if (!px) {
        why = "there is no room for its pixels";
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    std::uint32_t all = ~0u;
    const bool ok = header->packing == Packing::OpaqueGrey ? DecodeGrey(r, px, size)
                                                           : DecodeRuns(r, px, size, all);
    if (!ok) {
        why = "it is cut short or damaged";
        return std::nullopt;
    }
    picture.opaque = (all >> 24) == 255;
    return picture;
}

} // namespace engine::sdl
