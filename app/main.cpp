// The desktop program: reads the command line and runs the game on SDL2.

#include "CommandLine.h"
#include "Runtime.h"

#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

namespace {
/// Pictures come and go with the levels, each a large block: given back to the system when
/// freed, not kept in the heap, where they would leave the program larger level by level.
/// From 64 KB on, so that a text's picture or a small shape's is one of them too.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024);
#endif
}
} // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    ReturnLargeBlocks();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Wobblewit::App::ParsedCommandLine parsed = Wobblewit::App::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "wobblewit: %s\n\n%s", parsed.error.c_str(),
                     Wobblewit::App::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Wobblewit::App::Usage().c_str(), stdout);
        return 0;
    }
    return Wobblewit::App::RunGame(parsed.options, launched);
}
