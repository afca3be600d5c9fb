#pragma once

// A player's way through the game as one input file: the menu's buttons, then the levels'
// own answers from tests/solutions one after another, each without its closing "quit".

#include "game/content/Said.h"

#include <string>
#include <vector>

namespace apptest {

class Playthrough {
  public:
    /// A play in a language takes the levels' answers in it (tests/solutions' English scripts
    /// where the English answer differs); the game must already speak it.
    explicit Playthrough(Wobblewit::Language language = Wobblewit::Language::Indonesian)
        : language_(language) {}

    /// From the main menu: play, then the chapter's button.
    void ChooseChapter(int chapter);
    /// Level n's intended answer; it leads on to the next level (or, for the ending, the menu).
    void Solve(int level);
    /// Levels first to last, each by its intended answer.
    void SolveLevels(int first, int last);
    /// Level n's tempting wrong answer: it costs a heart and the level stays.
    void Miss(int level);
    void Step(const std::string& line);
    /// Ends the file: the program stops here.
    void Quit();

    const std::string& text() const { return text_; }
    /// Whether the file could be made: every script was found.
    const std::vector<std::string>& problems() const { return problems_; }

    /// What the program's log shows of the play: a step of the file taken while the game
    /// was on another level than the file meant it for (the level manager logs "11111" at
    /// every step to the next level; the input player logs "input: line N" for each finger
    /// step it starts), steps skipped, and a file that ended before all of it was played.
    std::vector<std::string> CheckAgainstLog(const std::string& output) const;

  private:
    void Append(const std::string& scriptText, int level);

    std::string text_;
    int lines_ = 0;
    /// For each line of the file (0-based), the steps to a next level that must have
    /// happened before it runs, and the level it belongs to (0: the menu).
    std::vector<int> levelStepsBefore_, levelOfLine_;
    int levelSteps_ = 0;
    bool soundOff_ = false;
    Wobblewit::Language language_;
    std::vector<std::string> problems_;
};

} // namespace apptest
