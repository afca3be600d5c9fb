/*
 * Starts the game as a child process, sends its output to a file and turns its end into an exit
 * code. RunCopy does a whole run in a scratch folder, while a RunningGame with WaitForOutput lets
 * a test act once the output reaches a chosen point. A positive pid_ with a negative exitCode_
 * marks a child not yet reaped; the signalling and waiting methods test for that first.
 */
#include "RunProgram.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <signal.h>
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
        // A match at position 0 is a prefix test; inherited drivers are dropped so they cannot
        // stand ahead of the dummy ones.
        if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_AUDIODRIVER=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}
} // namespace

RunningGame::RunningGame(const std::vector<std::string>& args, const std::string& outputPath,
                         const Launch& launch)
    : RunningGame(WOBBLEWIT_APP, args, outputPath, launch) {}

RunningGame::RunningGame(const std::string& program, const std::vector<std::string>& args,
                         const std::string& outputPath, const Launch& launch) {
    // With `before` {"a", "b"} the command is a, b, program, args, and argv[0], the one spawned,
    // is "a".
    std::vector<std::string> argv = launch.before;
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment();
    env.insert(env.end(), launch.env.begin(), launch.env.end());
    // Taken once both lists are complete: the pointers borrow the strings' buffers, which growing
    // a vector could move.
    std::vector<char*> argp = Pointers(argv), envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open: stderr then shares stdout's file offset, so neither overwrites the
    // other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // On failure pid_ stays -1, so started() is false and Wait() returns -1 at once.
    if (posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

RunningGame::~RunningGame() {
    if (pid_ > 0 && exitCode_ < 0) {
        Kill();
        Wait();
    }
}

void RunningGame::Kill() {
    // Once the child is reaped, its pid may belong to another process, so no signal is sent.
    if (pid_ > 0 && exitCode_ < 0) kill(pid_, SIGKILL);
}

void RunningGame::Terminate() {
    if (pid_ > 0 && exitCode_ < 0) kill(pid_, SIGTERM);
}

bool RunningGame::Ended() {
    if (pid_ <= 0 || exitCode_ >= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // SIGKILL (9) gives 137; either form is non-negative, which also marks the child as reaped.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

int RunningGame::Wait() {
    if (pid_ <= 0 || exitCode_ >= 0) return exitCode_;
    int status = 0;
    waitpid(pid_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_;
}

ProgramRun RunGame(const std::vector<std::string>& args, const Launch& launch) {
    return RunCopy(WOBBLEWIT_APP, args, launch);
}

ProgramRun RunCopy(const std::string& program, const std::vector<std::string>& args,
                   const Launch& launch) {
    ScratchDir logDir;
    const std::string logPath = logDir / "output.txt";
    ProgramRun run;
    {
        RunningGame game(program, args, logPath, launch);
        run.exitCode = game.Wait();
    }
    // Read only after Wait(), so the log is complete, and before logDir removes it.
    run.output = ReadFile(logPath);
    return run;
}

std::string WaitForOutput(RunningGame& game, const std::string& outputPath,
                          const std::function<bool(const std::string& output)>& done) {
    for (;;) {
        // Whether it ended is asked first: output written before the end is then all there.
        const bool ended = game.Ended();
        std::string output = ReadFile(outputPath);
        // If the program ended first, the text returned may not satisfy `done`.
        if (ended || done(output)) return output;
        usleep(2000);
    }
}

std::string WaitForOutput(RunningGame& game, const std::string& outputPath,
                          const std::string& text) {
    return WaitForOutput(game, outputPath, [&text](const std::string& output) {
        return output.find(text) != std::string::npos;
    });
}

ScratchDir::ScratchDir(const std::filesystem::path& parent) {
    std::random_device rd;
    path_ = parent / ("wobblewit-app-test-" + std::to_string(rd()) + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // Stepping by one counts overlaps: "aa" stands twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string DumpLine(const std::string& dump, const std::string& path) {
    // The closing quote keeps "A/B" from matching "A/B2".
    const size_t at = dump.find("{\"path\": \"" + path + "\"");
    return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
}

} // namespace apptest
