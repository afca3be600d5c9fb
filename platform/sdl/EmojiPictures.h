#pragma once

#include "LogOnce.h"
#include "Pixels.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace platform::sdl {

/// The colour emoji the game uses, painted ahead of time into pictures (tools/emoji-pictures):
/// a folder with one PNG per emoji, named by its code points ("1f34c.png", "2764-fe0f.png"),
/// and an index. Where the folder is found it serves in place of the colour emoji font,
/// which is far larger than the few pictures the game shows.
///
/// index.txt: "strike N" (the pictures' height in pixels), then one file name stem a line.
class EmojiPictures {
  public:
    static constexpr const char* kIndexName = "index.txt";

    EmojiPictures() = default;
    /// Reads the index in `folder`; a folder without one gives no pictures (and no log line).
    EmojiPictures(const std::string& folder, LogFn log);

    bool empty() const { return stems_.empty(); }
    int strike() const { return strike_; }
    bool Has(std::u32string_view cluster) const { return stems_.count(StemOf(cluster)) > 0; }
    /// The picture of one emoji at the strike size. Where its file cannot be read, or is no
    /// picture of one emoji, a box in its place after one log line.
    const Pixels& Picture(std::u32string_view cluster);
    /// The box drawn for an emoji whose picture cannot be read.
    static Pixels Placeholder(int strike);

    /// The file name stem of an emoji: its code points in lower-case hex, joined by '-'.
    static std::string StemOf(std::u32string_view cluster);

  private:
    std::string folder_;
    LogOnce log_{nullptr};
    int strike_ = 0;
    std::set<std::string> stems_;
    std::map<std::string, Pixels> loaded_;
};

} // namespace platform::sdl
