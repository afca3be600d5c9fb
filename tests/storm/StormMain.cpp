// The long storm: wobblewit_storm [--events N] [--seed S] [--jobs J] [--per-level E] [--level L]
// Runs N events (a million unless told) split over J processes, storm k with seed S + k,
// prints each storm's result and the events per second of them all; exits 1 when any
// storm broke a rule (its report names what to replay it with). Each storm moves to its
// next level every E events (50 unless told); with --level it stays on level L, as each
// level's storm in the suite does.

#include "StormDriver.h"
#include "game/progression/LevelCatalogue.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
    long events = 1000000;
    std::uint32_t seed = static_cast<std::uint32_t>(std::time(nullptr));
    int jobs = 1;
    int eventsPerLevel = 50;
    int level = 0;
};

bool Read(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--events" && value > 0)
            o.events = value;
        else if (flag == "--seed" && value >= 0)
            o.seed = static_cast<std::uint32_t>(value);
        else if (flag == "--jobs" && value > 0 && value <= 256)
            o.jobs = static_cast<int>(value);
        else if (flag == "--per-level" && value > 0 && value <= 1000000)
            o.eventsPerLevel = static_cast<int>(value);
        else if (flag == "--level" && Wobblewit::IsPlayableLevel(value))
            o.level = static_cast<int>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

/// One storm in this process; its exit code.
int OneStorm(std::uint32_t seed, long events, const Options& o) {
    storm::StormSettings settings;
    settings.seed = seed;
    settings.eventsPerLevel = o.eventsPerLevel;
    settings.onlyLevel = o.level;
    // Far beyond any real frame: a frame that runs away, not a busy machine.
    settings.frameBoundSeconds = 2.0;
    const auto start = std::chrono::steady_clock::now();
    storm::StormDriver driver(settings);
    const bool clean = driver.Run(events);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("storm seed %u: %ld events in %.1f s (%.0f events/s), %d levels visited, "
                "slowest frame %.1f ms: %s\n",
                seed, driver.eventsRun(), seconds,
                static_cast<double>(driver.eventsRun()) / seconds, driver.levelsVisited(),
                driver.slowestFrameSeconds() * 1000, clean ? "clean" : "BROKEN");
    const storm::StormTally& t = driver.tally();
    std::printf("  %ld frames, %ld steps to a next level (%ld into a later chapter), %ld lives "
                "lost, %ld hints used, %ld scene loads, %ld launches\n",
                t.frames, t.levelSteps, t.chapterSteps, t.livesLost, t.hintsUsed, t.sceneLoads,
                t.relaunches);
    if (!clean) std::printf("%s\n", driver.failure().c_str());
    std::fflush(stdout);
    return clean ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Read(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: %s [--events N] [--seed S] [--jobs J] [--per-level E] [--level L]\n",
                     argv[0]);
        return 2;
    }
    std::printf("%ld events, seed %u, %d storm(s)\n", o.events, o.seed, o.jobs);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> storms;
    for (int k = 0; k < o.jobs; ++k) {
        const long share = o.events / o.jobs + (k < o.events % o.jobs ? 1 : 0);
        const pid_t pid = fork();
        if (pid == 0) std::_Exit(OneStorm(o.seed + static_cast<std::uint32_t>(k), share, o));
        storms.push_back(pid);
    }
    int broken = 0;
    for (pid_t pid : storms) {
        int status = 0;
        waitpid(pid, &status, 0);
        broken += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("all: %ld events in %.1f s, %.0f events/s; %d storm(s) broke a rule\n", o.events,
                seconds, static_cast<double>(o.events) / seconds, broken);
    return broken == 0 ? 0 : 1;
}
