/*
 * Builds an input script line by line and later holds a run's log against it. Step is the one
 * place that adds text, and it also stamps each line with the number of level changes due before
 * it. Calls must therefore come in the order of play. Solve raises that number, while a missing
 * script only adds to problems_ and the building goes on. CheckAgainstLog recounts the changes
 * from the log and compares them with the stamps.
 */
#include "Playthrough.h"

#include "support/SolutionRows.h"

#include <sstream>

namespace apptest {

namespace {

constexpr const char* kSoundButton = "Canvas/UIView/BottomBar/SoundButton";
constexpr const char* kStepMark = "[wobblewit] input: line ";
constexpr const char* kNextLevelMark = "[wobblewit] 11111";

std::string FirstWord(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word;
}

} // namespace

void Playthrough::Step(const std::string& line) {
    text_ += line + "\n";
    ++lines_;
    // Entry n - 1 belongs to line n of the file, so both vectors grow by one per call and a line
    // must hold no line break of its own.
    levelStepsBefore_.push_back(levelSteps_);
    levelOfLine_.push_back(0);
}

void Playthrough::ChooseChapter(int chapter) {
    Step("# the main menu: play, then chapter " + std::to_string(chapter));
    Step("wait 0.5");
    Step("tap Canvas/MenuUtama/Mainkan");
    Step("wait 0.5");
    Step("tap Canvas/PilihBab/Chapters/Bab" + std::to_string(chapter));
}

// A script that switches the sound off leaves it off for the levels after it, which expect
// it on as a fresh start has it: the player switches it back on.
void Playthrough::Append(const std::string& scriptText, int level) {
    std::istringstream lines(scriptText);
    for (std::string line; std::getline(lines, line);) {
        // A script's language is the play's, said where the play began.
        if (FirstWord(line) == "quit" || FirstWord(line) == "language") continue;
        if (FirstWord(line) == "tap" && line.find(kSoundButton) != std::string::npos)
            soundOff_ = !soundOff_;
        Step(line);
        // Step has just stored 0 for this line; the level replaces it.
        levelOfLine_.back() = level;
    }
}

void Playthrough::Solve(int level) {
    const auto script = solutions::ReadScript(level, false, language_);
    if (!script) {
        problems_.push_back("no answer for level " + std::to_string(level) + " at " +
                            solutions::ScriptPath(level, false, language_));
        return;
    }
    Step("# --- level " + std::to_string(level));
    Append(script->text, level);
    if (!script->expect.endsOnMenu) ++levelSteps_;
    if (soundOff_) {
        Step(std::string("tap ") + kSoundButton + "  # the sound back on");
        soundOff_ = false;
    }
}

void Playthrough::SolveLevels(int first, int last) {
    for (int n = first; n <= last; ++n)
        Solve(n);
}

void Playthrough::Miss(int level) {
    const auto script = solutions::ReadScript(level, true, language_);
    if (!script) {
        problems_.push_back("no wrong answer for level " + std::to_string(level));
        return;
    }
    Step("# --- level " + std::to_string(level) + ", answered wrong");
    // levelSteps_ stays as it is, so lines added next expect the same level.
    Append(script->text, level);
}

void Playthrough::Quit() {
    Step("wait 0.5");
    Step("quit");
}

std::vector<std::string> Playthrough::CheckAgainstLog(const std::string& output) const {
    std::vector<std::string> found;
    std::istringstream lines(output);
    int steps = 0;
    for (std::string line; std::getline(lines, line) && found.size() < 5;) {
        // The sizes must match too, or a longer line with the same start would count.
        if (line.rfind(kNextLevelMark, 0) == 0 && line.size() == std::string(kNextLevelMark).size())
            ++steps;
        if (line.find("step skipped") != std::string::npos) found.push_back(line);
        if (line.rfind(kStepMark, 0) != 0) continue;
        // stoul stops at the first non-digit, so "3: Canvas/Tekan" gives 3.
        const size_t n = std::stoul(line.substr(std::string(kStepMark).size()));
        if (n == 0 || n > levelStepsBefore_.size() || levelStepsBefore_[n - 1] == steps) continue;
        found.push_back("line " + std::to_string(n) + " (of level " +
                        std::to_string(levelOfLine_[n - 1]) + "'s answer) ran after " +
                        std::to_string(steps) + " steps to a next level, not " +
                        std::to_string(levelStepsBefore_[n - 1]) +
                        ": a level before it was not passed as its answer meant; " + line);
    }
    // Compared only when nothing was found, as five findings end the loop with the count
    // unfinished.
    if (found.empty() && steps != levelSteps_)
        found.push_back("the play made " + std::to_string(steps) + " steps to a next level of " +
                        std::to_string(levelSteps_));
    return found;
}

} // namespace apptest
