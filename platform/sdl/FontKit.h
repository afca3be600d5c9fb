#pragma once

#include "AssetLocator.h"
#include "EmojiPictures.h"
#include "LogOnce.h"
#include "Pixels.h"
#include "Ttf.h"

#include <map>
#include <string>
#include <string_view>

namespace platform::sdl {

/// A text face ready at one pixel size. `jitter` above 0 draws each letter a little off its
/// line, differently for each seed: the hand-lettered wobble of the wobble fonts. `heavy`
/// thickens every stroke by that many pixels: the bold cut and the wobble faces.
struct Face {
    TTF_Font* font = nullptr;
    const TtfCalls* ttf = nullptr; ///< the library the font was opened with
    int jitter = 0;
    int heavy = 0;
    int size = 0; ///< the pixel size the font is set to
};

/// The fonts of the art kit by key ("main", "bold", "wobble1".."wobble3") and the colour
/// emoji: the pictures made ahead of time where the assets have them (assets/emoji/), else
/// the colour emoji font. A key it does not know falls back to "main" with one log line.
/// Nothing is opened before it is first needed: a launch whose pictures were all kept opens
/// no font.
class FontKit {
  public:
    /// `emojiPictures` false: always the emoji font (the tool that paints the pictures).
    FontKit(const AssetLocator& assets, LogFn log, bool emojiPictures = true);
    ~FontKit();
    FontKit(const FontKit&) = delete;
    FontKit& operator=(const FontKit&) = delete;

    /// Whether SDL_ttf runs (started on the first call).
    bool ok();
    Face TextFace(const std::string& key, int pixelSize);
    /// What a picture painted from this face depends on: the font file, as it is on disk.
    const std::string& TextIdentity(const std::string& key);
    /// The same for the colour emoji: the pictures' index, else the emoji font.
    const std::string& EmojiIdentity();
    /// How many times larger a text of this face must be painted (and then shrunk) for its
    /// extra weight to come out true at this size: a whole pixel of stroke is too much for
    /// small letters and none is too little, so they are painted large and scaled down.
    int Oversampling(const std::string& key, int pixelSize) const;
    /// The emoji font at its one bitmap size, or null when it is missing.
    TTF_Font* Emoji();
    /// Pixel height of the emoji font's pictures.
    int EmojiStrike();
    /// Whether a cluster of code points is drawn from the emoji font rather than the face.
    bool IsEmoji(std::u32string_view cluster, TTF_Font* face);
    /// Whether there is a colour picture for this cluster.
    bool HasEmoji(std::u32string_view cluster);
    /// A run of emoji side by side at the strike size, white where the font tints.
    Pixels PaintEmoji(const std::string& run);
    /// The width of that run at the strike size.
    int EmojiWidth(const std::string& run);

  private:
    struct Recipe {
        std::string file;
        int jitter;
        float weight; ///< extra stroke on each side, as a share of the pixel size
    };
    TTF_Font* Open(const std::string& file);
    const Recipe& RecipeOf(const std::string& key) const;
    std::string FileIdentity(const std::string& path, const std::string& name) const;
    /// The emoji pictures' index in the assets, or "" when the font serves.
    std::string PicturesIndex() const;
    void OpenEmoji();

    const AssetLocator& assets_;
    LogOnce log_;
    bool emojiPictures_, started_ = false, ok_ = false, emojiOpened_ = false;
    const TtfCalls* ttf_ = nullptr;                 ///< opened on the first letter to paint
    std::map<std::string, std::string> identities_; ///< by file
    std::map<std::string, Recipe> recipes_;
    std::map<std::string, TTF_Font*> open_; ///< by file
    std::map<TTF_Font*, int> sizes_;
    TTF_Font* emoji_ = nullptr;
    EmojiPictures pictures_;
    int emojiStrike_ = 136;
};

} // namespace platform::sdl
