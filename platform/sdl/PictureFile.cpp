/*
 * Packs a picture into bytes and reads it back, checking as it goes. The fixed fields and the
 * family come first, then a checksum, the packing and the pixels; EncodePicture and DecodePicture
 * must walk these in the same order and with the same types. Reader keeps the position for all
 * decoding steps and refuses a read that would pass the end. The checksum is taken over unpacked
 * pixels, so it serves both packings.
 */
#include "PictureFile.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr char kMagic[8] = {'W', 'O', 'B', 'P', 'I', 'C', '2', '\n'};
// The top bit of a control word marks a run and leaves 31 bits for the count, hence the 0x7fffffff
// limits in EncodeRuns.
constexpr std::uint32_t kRun = 0x80000000u;
/// No picture of the game comes near this; a larger one in a file is damage.
constexpr std::uint32_t kLargestSide = 8192, kLongestFamily = 1u << 16;

struct Writer {
    std::vector<unsigned char>& out;
    void Bytes(const void* p, size_t n) {
        const size_t at = out.size();
        out.resize(at + n);
        std::memcpy(out.data() + at, p, n);
    }
    // Copies the value's raw bytes in the machine's own byte order, so T must be a plain type, and
    // changing its width changes the file format.
    template <class T> void Value(T v) { Bytes(&v, sizeof v); }
};

struct Reader {
    std::span<const unsigned char> in;
    size_t at = 0;
    bool Bytes(void* p, size_t n) {
        // at never passes in.size(), so the subtraction cannot wrap, while at + n could with a
        // huge n. A refused read copies nothing and does not advance.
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
        // A run takes 8 bytes, as much as two plain pixels, so it pays only from three on. A B B C
        // C C C becomes (3, A B B) and (kRun | 4, C): 16 + 8 = 24 bytes instead of 28.
        if (run >= 3) {
            w.Value(kRun | static_cast<std::uint32_t>(run));
            w.Value(px[i]);
            i += run;
            continue;
        }
        // Pixel i is known to start no run of three, so the search for the next such run begins
        // after it.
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
        // A count of zero would never move done forward, and one above size - done would write
        // past the room.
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
    // Bytes left over after the last pixel also mean damage.
    return r.at == r.in.size();
}

/// A check of the pixels, four lanes at once.
std::uint64_t ChecksumOf(const std::uint32_t* px, size_t size) {
    // Pairs of pixels go to the lanes in turn: with 11 pixels, the five pairs go to lanes 0, 1, 2,
    // 3 and 0, and the odd pixel starts the final fold. Any change to this arithmetic makes
    // pictures already on disk read as damaged.
    std::uint64_t lane[4] = {14695981039346656037ull, 1, 2, 3};
    const size_t words = size / 2;
    for (size_t i = 0; i < words; ++i) {
        std::uint64_t w = 0;
        std::memcpy(&w, px + i * 2, 8);
        lane[i & 3] = (lane[i & 3] ^ w) * 1099511628211ull;
    }
    std::uint64_t h = size % 2 ? px[size - 1] : 0;
    for (std::uint64_t l : lane)
        h = (h ^ l ^ (l >> 31)) * 1099511628211ull;
    return h;
}

} // namespace

std::vector<unsigned char> EncodePicture(const std::string& family, int width, int height,
                                         const KeptPicture& picture) {
    std::vector<unsigned char> out;
    // The fixed fields take 53 bytes, so 64 plus the family covers the header. The share for the
    // pixels is only a guess, which the vector may outgrow.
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
    w.Value(ChecksumOf(picture.pixels.argb.data(), picture.pixels.argb.size()));
    const bool grey = IsOpaqueGrey(picture.pixels.argb);
    w.Value(grey ? Packing::OpaqueGrey : Packing::Runs);
    if (grey)
        EncodeGrey(picture.pixels.argb, w);
    else
        EncodeRuns(picture.pixels.argb, w);
    return out;
}

std::optional<ReadPicture> DecodePicture(std::span<const unsigned char> bytes,
                                         const std::string& family, int width, int height,
                                         const PixelRoom& room, std::string& why) {
    Reader r{bytes};
    char magic[sizeof kMagic];
    std::uint32_t familySize = 0;
    if (!r.Bytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        !r.Value(familySize) || familySize > kLongestFamily) {
        why = "not a picture of this game";
        return std::nullopt;
    }
    // familySize was capped above, so a damaged length cannot ask for gigabytes here.
    std::string kept(familySize, '\0');
    std::int32_t w = 0, h = 0, pw = 0, ph = 0;
    // File names carry only a hash of the family, which two families could share, so the whole
    // text decides.
    if (!r.Bytes(kept.data(), familySize) || !r.Value(w) || !r.Value(h) || kept != family ||
        w != width || h != height) {
        why = "it holds another picture";
        return std::nullopt;
    }
    ReadPicture picture;
    std::uint64_t check = 0;
    bool ok = r.Value(pw) && r.Value(ph) && pw > 0 && ph > 0 &&
              static_cast<std::uint32_t>(pw) <= kLargestSide &&
              static_cast<std::uint32_t>(ph) <= kLargestSide;
    for (float& b : picture.body)
        ok = ok && r.Value(b);
    Packing packing = Packing::Runs;
    if (!ok || !r.Value(check) || !r.Value(packing) ||
        (packing != Packing::OpaqueGrey && packing != Packing::Runs)) {
        why = "it is cut short or damaged";
        return std::nullopt;
    }
    std::uint32_t* px = room(pw, ph);
    if (!px) {
        why = "there is no room for its pixels";
        return std::nullopt;
    }
    picture.width = pw;
    picture.height = ph;
    const size_t size = static_cast<size_t>(pw) * static_cast<size_t>(ph);
    // Starts with all bits set, and each pixel DecodeRuns reads can only clear some: one alpha of
    // 254 leaves 254, so the picture is not opaque. DecodeGrey does not touch it, as grey pixels
    // always get alpha 255.
    std::uint32_t all = ~0u;
    if (packing == Packing::OpaqueGrey)
        ok = DecodeGrey(r, px, size);
    else
        ok = DecodeRuns(r, px, size, all);
    // The pixels are read back out of the room here, so its memory must be readable as well as
    // writable, with rows lying directly one after another.
    if (!ok || ChecksumOf(px, size) != check) {
        why = "it is cut short or damaged";
        return std::nullopt;
    }
    picture.opaque = (all >> 24) == 255;
    return picture;
}

} // namespace engine::sdl
