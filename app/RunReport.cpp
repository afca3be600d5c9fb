#include "RunReport.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace Wobblewit::App {

void LogStartup(engine::System& system, std::chrono::steady_clock::time_point launched) {
    using namespace std::chrono;
    const double ms = duration<double, std::milli>(steady_clock::now() - launched).count();
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    char line[128];
    std::snprintf(line, sizeof line,
                  "startup: first frame on screen %.1f ms after main() (wall clock %.6f)", ms,
                  wall);
    system.Log(line);
}

void LogPeakMemory(engine::System& system) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            long kb = std::stol(line.substr(6));
            system.Log("memory: peak resident " + std::to_string(kb / 1024) + " MB (" +
                       std::to_string(kb) + " kB)");
            return;
        }
}

} // namespace Wobblewit::App
