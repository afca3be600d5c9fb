#include "PictureFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform::sdl {

namespace {

constexpr char kMagic[8] = {'W', 'O', 'B', 'P', 'I', 'C', '4', '\n'};
/// The bytes of the magic every kept file starts with, whatever its format's version (the
/// digit after them).
constexpr size_t kMagicWord = 6;
constexpr std::uint32_t kRun = 0x80000000u;
constexpr std::uint32_t kLongestFamily = 1u << 16;
/// The check of the whole file, at its end.
constexpr size_t kCheckBytes = sizeof(std::uint64_t);

// Every number in a kept file is little-endian, put together and taken apart byte by byte, so
// that a file reads the same on every machine (compilers make one load or store of each).
std::uint32_t LittleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t LittleEndian64(const unsigned char* p) {
    return LittleEndian32(p) | static_cast<std::uint64_t>(LittleEndian32(p + 4)) << 32;
}

void PutLittleEndian32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

void PutLittleEndian64(unsigned char* p, std::uint64_t v) {
    PutLittleEndian32(p, static_cast<std::uint32_t>(v));
    PutLittleEndian32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// A float's bits as a number, to be written as one (the web's library has no std::bit_cast).
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4);
std::uint32_t BitsOf(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float FloatOf(std::uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

struct Writer {
    std::vector<unsigned char>& out;
    unsigned char* Room(size_t n) {
        const size_t at = out.size();
        out.resize(at + n);
        return out.data() + at;
    }
    void Bytes(const void* p, size_t n) { std::memcpy(Room(n), p, n); }
    void U8(std::uint8_t v) { out.push_back(v); }
    void U32(std::uint32_t v) { PutLittleEndian32(Room(4), v); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(BitsOf(v)); }
    void U64(std::uint64_t v) { PutLittleEndian64(Room(8), v); }
    void Pixels32(const std::uint32_t* px, size_t n) {
        unsigned char* to = Room(n * 4);
        for (size_t i = 0; i < n; ++i)
            PutLittleEndian32(to + i * 4, px[i]);
    }
};

struct Reader {
    std::span<const unsigned char> in;
    size_t at = 0;
    /// The next `n` bytes, or null (and nothing read) when fewer are left.
    const unsigned char* Take(size_t n) {
        if (n > in.size() - at) return nullptr;
        at += n;
        return in.data() + at - n;
    }
    bool Bytes(void* p, size_t n) {
        const unsigned char* from = Take(n);
        if (from) std::memcpy(p, from, n);
        return from != nullptr;
    }
    bool U8(std::uint8_t& v) {
        const unsigned char* from = Take(1);
        if (from) v = *from;
        return from != nullptr;
    }
    bool U32(std::uint32_t& v) {
        const unsigned char* from = Take(4);
        if (from) v = LittleEndian32(from);
        return from != nullptr;
    }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        const bool ok = U32(u);
        v = static_cast<std::int32_t>(u);
        return ok;
    }
    bool F32(float& v) {
        std::uint32_t u = 0;
        const bool ok = U32(u);
        v = FloatOf(u);
        return ok;
    }
    bool Pixels32(std::uint32_t* px, size_t n) {
        if (n > (in.size() - at) / 4) return false;
        const unsigned char* from = Take(n * 4);
        for (size_t i = 0; i < n; ++i)
            px[i] = LittleEndian32(from + i * 4);
        return true;
    }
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
    // Exactly one byte a pixel must be left, so surplus bytes are refused as well as missing ones.
    if (r.in.size() - r.at != size) return false;
    const unsigned char* grey = r.in.data() + r.at;
    // The multiplication copies the grey into all three colours: 0x7F gives 0x7F7F7F, then
    // 0xFF7F7F7F with the alpha.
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
            w.U32(kRun | static_cast<std::uint32_t>(run));
            w.U32(px[i]);
            i += run;
            continue;
        }
        size_t end = i + 1;
        while (end < px.size() && end - i < 0x7fffffff &&
               !(end + 2 < px.size() && px[end] == px[end + 1] && px[end] == px[end + 2]))
            ++end;
        w.U32(static_cast<std::uint32_t>(end - i));
        w.Pixels32(px.data() + i, end - i);
        i = end;
    }
}

// Fills `px` up to `size` pixels as it reads; `all` gathers every pixel's bits, so that
// its alpha says whether all of them are opaque.
bool DecodeRuns(Reader& r, std::uint32_t* px, size_t size, std::uint32_t& all) {
    size_t done = 0;
    while (done < size) {
        std::uint32_t control = 0;
        if (!r.U32(control)) return false;
        const size_t count = control & ~kRun;
        if (count == 0 || count > size - done) return false;
        if (control & kRun) {
            std::uint32_t pixel = 0;
            if (!r.U32(pixel)) return false;
            std::fill_n(px + done, count, pixel);
            all &= pixel;
        } else {
            if (!r.Pixels32(px + done, count)) return false;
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
        const std::uint64_t w = LittleEndian64(bytes + i * 8);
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
    return LittleEndian64(bytes.data() + body) == ChecksumOf(bytes.data(), body);
}

} // namespace

std::vector<unsigned char> EncodePicture(const std::string& family, int width, int height,
                                         const KeptPicture& picture) {
    std::vector<unsigned char> out;
    out.reserve(64 + family.size() + picture.pixels.bytes() / 4);
    Writer w{out};
    w.Bytes(kMagic, sizeof kMagic);
    w.U32(static_cast<std::uint32_t>(family.size()));
    w.Bytes(family.data(), family.size());
    w.I32(width);
    w.I32(height);
    w.I32(picture.pixels.width);
    w.I32(picture.pixels.height);
    for (float b : picture.body)
        w.F32(b);
    const bool grey = IsOpaqueGrey(picture.pixels.argb);
    w.U8(static_cast<std::uint8_t>(grey ? Packing::OpaqueGrey : Packing::Runs));
    if (grey)
        EncodeGrey(picture.pixels.argb, w);
    else
        EncodeRuns(picture.pixels.argb, w);
    w.U64(ChecksumOf(out.data(), out.size()));
    return out;
}

namespace {

// A kept picture file, as written above and read below. Every number is little-endian on
// every machine; offsets are in bytes, N is the family's length.
//
//   0       8  "WOBPIC4\n": a picture of this game, in this version of the format
//   8       4  N, the family's length (u32), at most 65536
//   12      N  the family: the painters' version, "|", and all the picture is painted from
//              but its size (UTF-8, as the renderer names it)
//   12+N    8  the size asked for: width, height (i32)
//   20+N    8  the picture's own size in pixels: width, height (i32), each 1 to the limit
//   28+N   16  where the body lies in it: x, y, width, height (IEEE 754 binary32)
//   44+N    1  how the pixels are packed: 0 runs, 1 opaque grey
//   45+N       the pixels, row after row from the top:
//              runs: a u32 count of pixels with its top bit set for a run of one pixel
//              (a u32 that follows), clear for that many u32 pixels that follow; each pixel
//              is 0xAARRGGBB
//              opaque grey: one byte a pixel, its red, green and blue
//   end-8   8  a check (u64) of every byte before it (ChecksumOf)
//
// The name of a file is "<FNV-1a of the family, 16 hex digits>-<width>x<height>.pic", the
// size asked for (PictureCache). A file of another version of the format, or that does not
// hold all of the above for the family and size asked for, is never believed.

/// What a file's header says of the picture it holds.
struct Header {
    ReadPicture picture;
    Packing packing = Packing::Runs;
};

// The magic, and the family's length; false with `why` set when it is no picture of this
// version of the game.
bool ReadMagic(Reader& r, std::uint32_t& familySize, std::string& why) {
    char magic[sizeof kMagic];
    if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, kMagicWord) != 0) {
        why = "not a picture of this game";
        return false;
    }
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        why = "written by another version of the game";
        return false;
    }
    if (!r.U32(familySize) || familySize > kLongestFamily) {
        why = "not a picture of this game";
        return false;
    }
    return true;
}

// Reads the header; nothing with `why` set when it is not a picture of this family and size,
// or holds more pixels than such a picture can have.
std::optional<Header> ReadHeader(Reader& r, const std::string& family, int width, int height,
                                 PictureLimit limit, std::string& why) {
    std::uint32_t familySize = 0;
    if (!ReadMagic(r, familySize, why)) return std::nullopt;
    std::string kept(familySize, '\0');
    std::int32_t w = 0, h = 0;
    if (!r.Bytes(kept.data(), familySize) || !r.I32(w) || !r.I32(h) || kept != family ||
        w != width || h != height) {
        why = "it holds another picture";
        return std::nullopt;
    }
    Header header;
    ReadPicture& p = header.picture;
    bool ok = r.I32(p.width) && r.I32(p.height);
    for (float& b : p.body)
        ok = ok && r.F32(b);
    std::uint8_t packing = 0;
    ok = ok && r.U8(packing);
    header.packing = static_cast<Packing>(packing);
    if (!ok || (header.packing != Packing::OpaqueGrey && header.packing != Packing::Runs)) {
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

} // namespace platform::sdl
