/*
 * Reads the index up front but each PNG only when first asked for, then keeps it by stem. An index
 * whose first line fails the check leaves no stems, so empty() holds and FontKit turns to the
 * emoji font.
 */
#include "EmojiPictures.h"

#include "PngFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine::sdl {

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

const Pixels& EmojiPictures::Picture(std::u32string_view cluster) {
    const std::string stem = StemOf(cluster);
    if (auto it = loaded_.find(stem); it != loaded_.end()) return it->second;
    // The entry is made before the checks, so an unlisted or unreadable picture is remembered too
    // and not tried again. References into a std::map stay valid as later pictures are added.
    Pixels& px = loaded_[stem];
    if (!stems_.count(stem)) return px;
    const std::string path = folder_ + "/" + stem + ".png";
    std::string why;
    if (!ReadPngArgb(path, px, why)) log_(stem, "emoji: cannot read " + path + ": " + why);
    return px;
}

} // namespace engine::sdl
