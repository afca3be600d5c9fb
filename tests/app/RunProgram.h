#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

struct ProgramRun {
    int exitCode = -1;
    std::string output; ///< stdout and stderr together
};

/// How the program is started, besides its arguments.
struct Launch {
    std::vector<std::string> env;    ///< NAME=VALUE entries added to the test's own
    std::vector<std::string> before; ///< a program that starts it (setpriv: as another user)
};

/// Runs the game's program with SDL's dummy drivers and waits for it to end.
ProgramRun RunGame(const std::vector<std::string>& args, const Launch& launch = {});
/// The same for another copy of it, at `program` (one laid out as a package installs it).
ProgramRun RunCopy(const std::string& program, const std::vector<std::string>& args,
                   const Launch& launch = {});

/// The game's program started with SDL's dummy drivers and left running, its stdout and
/// stderr going to a file.
class RunningGame {
  public:
    RunningGame(const std::vector<std::string>& args, const std::string& outputPath,
                const Launch& launch = {});
    RunningGame(const std::string& program, const std::vector<std::string>& args,
                const std::string& outputPath, const Launch& launch = {});
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    bool started() const { return pid_ > 0; }
    /// SIGKILL: the program ends at once, wherever it is.
    void Kill();
    /// SIGTERM: the program quits as when its window is closed.
    void Terminate();
    /// Waits for the end; the exit code, or 128 + the signal that ended it.
    int Wait();
    /// Whether it has ended, without waiting.
    bool Ended();

  private:
    int pid_ = -1;
    int exitCode_ = -1;
};

/// A fresh folder for one test's files, in `parent` (the system's temporary folder unless
/// said), removed when it goes.
class ScratchDir {
  public:
    explicit ScratchDir(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Follows the program's output in `outputPath` until `done` holds for it or the program has
/// ended, and returns the output then. It waits on the program's progress alone: however slow
/// the machine, it neither gives up early nor lets a step pass unseen.
std::string WaitForOutput(RunningGame& game, const std::string& outputPath,
                          const std::function<bool(const std::string& output)>& done);
/// The same, until the output holds `text`.
std::string WaitForOutput(RunningGame& game, const std::string& outputPath,
                          const std::string& text);

/// How often `what` stands in `text`.
int Count(const std::string& text, const std::string& what);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

/// The dump's line for one object (the dump writes each object on a line of its own); empty
/// when the dump has no object at that path.
std::string DumpLine(const std::string& dump, const std::string& path);

} // namespace apptest
