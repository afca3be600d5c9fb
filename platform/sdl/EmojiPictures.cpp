/*
 * Serves emoji pictures from a folder of PNG files. The constructor reads only the index, giving
 * the strike and the known stems; Picture turns a cluster into a stem, then reads and keeps its
 * file on first request. An unreadable file gets a drawn box instead.
 */
#include "EmojiPictures.h"

#include "PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform::sdl {

EmojiPictures::EmojiPictures(const std::string& folder, LogFn log)
    : folder_(folder), log_(std::move(log)) {
    std::ifstream index(folder_ + "/" + kIndexName);
    if (!index) return;
    std::string word;
    if (!(index >> word >> strike_) || word != "strike" || strike_ <= 0 || strike_ > 1024) {
        log_.Log("emoji: the index in " + folder_ + " has no strike line; using the emoji font");
        strike_ = 0;
        return;
    }
    // Stems are taken in only after a valid strike, so a set that is not empty implies a strike
    // from 1 to 1024.
    while (index >> word)
        stems_.insert(word);
}

std::string EmojiPictures::StemOf(std::u32string_view cluster) {
    std::string stem;
    for (char32_t c : cluster) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(c));
        if (!stem.empty()) stem += '-';
        stem += hex;
    }
    return stem;
}

// A picture of one emoji is as tall as the strike and, flags and families included, never
// twice as wide: anything larger is not one, whatever its file says.
const Pixels& EmojiPictures::Picture(std::u32string_view cluster) {
    const std::string stem = StemOf(cluster);
    if (auto it = loaded_.find(stem); it != loaded_.end()) return it->second;
    // The entry is made before the file is read, so an unknown stem or a failed read is remembered
    // and not tried again. References handed out stay valid as the map grows.
    Pixels& px = loaded_[stem];
    if (!stems_.count(stem)) return px;
    const std::string path = folder_ + "/" + stem + ".png";
    std::string why;
    if (!ReadPngArgb(path, {2 * strike_, strike_}, px, why)) {
        log_(stem, "emoji: cannot read " + path + ": " + why + "; a box is drawn in its place");
        px = Placeholder(strike_);
    }
    return px;
}

// A plain rounded box, as a font draws a letter it does not have.
Pixels EmojiPictures::Placeholder(int strike) {
    Pixels box(strike, strike);
    const int margin = strike / 8, rim = std::max(2, strike / 24), corner = strike / 6;
    const int low = margin, high = strike - 1 - margin;
    for (int y = low; y <= high; ++y)
        for (int x = low; x <= high; ++x) {
            // Both distances are 0 away from the corners. At strike 136 the box runs from 17 to
            // 118 with corner 22: its very corner gives dx = dy = 22, so fromEdge is 22 - 31 = -9
            // and the pixel is skipped.
            const int dx = std::max({low + corner - x, x - (high - corner), 0});
            const int dy = std::max({low + corner - y, y - (high - corner), 0});
            const int fromEdge = corner - static_cast<int>(std::sqrt(dx * dx + dy * dy));
            if (fromEdge < 0) continue;
            const bool onRim = fromEdge < rim || x - low < rim || high - x < rim || y - low < rim ||
                               high - y < rim;
            box.at(x, y) = onRim ? 0xFF8A8190u : 0x40B8B0B8u;
        }
    return box;
}

} // namespace platform::sdl
