// The desktop program: reads the command line and runs the game on SDL2.

#include "CommandLine.h"
#include "Runtime.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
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
