// Paints every colour emoji the game's sources use into a folder of pictures, so that a build
// can ship those few pictures instead of the whole colour emoji font:
//
//   emoji-pictures OUT_DIR SOURCE...   (files, or folders searched for .cpp and .h files)
//
// Each emoji is painted from the font as the game would paint it and written as
// OUT_DIR/<code points>.png, with OUT_DIR/index.txt listing them (see EmojiPictures).

#include "platform/sdl/EmojiPictures.h"
#include "platform/sdl/FontKit.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/TextLayout.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform::sdl;

namespace {

void Log(const std::string& line) {
    std::fprintf(stderr, "emoji-pictures: %s\n", line.c_str());
}

std::vector<fs::path> SourceFiles(const std::vector<std::string>& roots) {
    std::vector<fs::path> files;
    for (const std::string& root : roots) {
        if (fs::is_regular_file(root)) files.emplace_back(root);
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                files.push_back(entry.path());
        }
    }
    return files;
}

/// Every cluster of the files' text that the game would draw from the emoji font.
std::set<std::u32string> EmojiIn(const std::vector<fs::path>& files, FontKit& fonts) {
    TTF_Font* face = fonts.TextFace("main", 32).font;
    std::set<std::u32string> found;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::u32string& cluster : SplitIntoClusters(DecodeUtf8(text.str())))
            if (cluster[0] >= 0x80 && fonts.IsEmoji(cluster, face)) found.insert(cluster);
    }
    return found;
}

/// Old pictures go first: a folder always holds exactly what the sources use now.
void ClearOld(const fs::path& out) {
    fs::create_directories(out);
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".png" || entry.path().filename() == "index.txt")
            fs::remove(entry.path());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: emoji-pictures OUT_DIR SOURCE...\n");
        return 2;
    }
    const fs::path out = argv[1];
    const AssetLocator assets;
    FontKit fonts(assets, Log, /*emojiPictures=*/false);
    if (!fonts.ok() || !fonts.Emoji() || !fonts.TextFace("main", 32).font) {
        Log("the colour emoji font and the game's main font are both needed");
        return 1;
    }
    const std::set<std::u32string> emoji =
        EmojiIn(SourceFiles(std::vector<std::string>(argv + 2, argv + argc)), fonts);
    ClearOld(out);
    std::ofstream index(out / EmojiPictures::kIndexName);
    index << "strike " << fonts.EmojiStrike() << "\n";
    for (const std::u32string& cluster : emoji) {
        const std::string stem = EmojiPictures::StemOf(cluster);
        const Pixels px = fonts.PaintEmoji(EncodeUtf8(cluster));
        std::string why = "the font has no such emoji";
        if (px.empty() || !WritePngArgb((out / (stem + ".png")).string(), px, why)) {
            Log("cannot paint " + EncodeUtf8(cluster) + " (" + stem + "): " + why);
            return 1;
        }
        index << stem << "\n";
    }
    index.close();
    if (!index) {
        Log("cannot write " + (out / EmojiPictures::kIndexName).string());
        return 1;
    }
    std::printf("emoji-pictures: %zu pictures in %s\n", emoji.size(), out.string().c_str());
    return 0;
}
