#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

struct ProgramRun {
    int exitCode = -1;
    std::string output; ///< stdout and stderr together
};

/// Runs the game's program with SDL's dummy drivers and waits for it to end.
ProgramRun RunGame(const std::vector<std::string>& args);

/// A fresh folder for one test's files, removed when it goes.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

/// The dump's line for one object (the dump writes each object on a line of its own); empty
/// when the dump has no object at that path.
std::string DumpLine(const std::string& dump, const std::string& path);

} // namespace apptest
