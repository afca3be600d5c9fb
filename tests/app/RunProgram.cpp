/*
 * Starts the game as a child process, waits for it to end and returns its exit code and output.
 * RunGame builds the argument and environment arrays, sends both output streams to a file in a
 * ScratchDir, and reads that file before the folder is removed. The other helpers read and write
 * whole files and pick one object's line out of a dump.
 */
#include "RunProgram.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace apptest {

namespace {
std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited driver settings are left out because a lookup may return the first of two
        // entries with the same name.
        if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_AUDIODRIVER=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

// The pointers reach into the given strings, so that vector must stay alive and unchanged until
// the spawn; the final null ends the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}
} // namespace

ProgramRun RunGame(const std::vector<std::string>& args) {
    ScratchDir logDir;
    const std::string logPath = logDir / "output.txt";
    std::vector<std::string> argv{WOBBLEWIT_APP};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment();
    std::vector<char*> argp = Pointers(argv), envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // This must follow the open, so that stderr shares the file and its write position.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A run ended by signal 9 gives 137; a failed spawn leaves -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = ReadFile(logPath);
    return run;
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("wobblewit-app-test-" + std::to_string(rd()) + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string DumpLine(const std::string& dump, const std::string& path) {
    // The closing quote keeps "A/B" from matching "A/BC". With no newline after the match, the
    // line runs to the dump's end.
    const size_t at = dump.find("{\"path\": \"" + path + "\"");
    return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
}

} // namespace apptest
