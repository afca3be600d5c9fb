// Names the files the web page loads before the menu starts (see MenuFiles.h), one a line,
// relative to the assets folder:
//
//   web-menu-files EMOJI_INDEX OUT_FILE
//
// The emoji index is the pictures' index.txt (tools/emoji-pictures). The index itself and the
// fonts, which every screen needs, are the page's to add.

#include "MenuFiles.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web-menu-files EMOJI_INDEX OUT_FILE\n");
        return 2;
    }
    const std::set<std::string> stems = Wobblewit::WebMenuFiles::ReadIndex(argv[1]);
    if (stems.empty()) {
        std::fprintf(stderr, "web-menu-files: no emoji pictures listed in %s\n", argv[1]);
        return 1;
    }
    const std::set<std::string> files = Wobblewit::WebMenuFiles::Collect(stems);
    std::ofstream out(argv[2]);
    for (const std::string& file : files)
        out << file << '\n';
    if (!out) {
        std::fprintf(stderr, "web-menu-files: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(stderr, "web-menu-files: %zu files before the menu\n", files.size());
    return 0;
}
