#pragma once

// Every level's answers as data: tests/solutions/NN.txt plays level NN from its start through
// its intended answer and on to the next level, NN.wrong.txt plays its tempting wrong answer.
// A script says where it does not end the usual way in comment lines "# expect: ...".
// English play takes NN.en.txt and NN.en.wrong.txt where the English answer differs (they
// begin "language en"), and the same scripts as Indonesian elsewhere.

#include "game/content/Said.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef WOBBLEWIT_SOLUTIONS_DIR
#error "WOBBLEWIT_SOLUTIONS_DIR names the folder of the solution scripts"
#endif

namespace solutions {

/// What a script's "# expect:" lines say about how it ends. Without any: a solution shows
/// the success panel and ends on the next level, a wrong answer costs one heart on its level.
struct Expectations {
    bool noSuccessPanel = false;      ///< "no success panel": the level moves on by itself
    bool endsOnMenu = false;          ///< "ends on the menu"
    bool noHeartLost = false;         ///< "no heart lost": the level does not punish this
    bool restartsChapter = false;     ///< "restarts the chapter": the run starts again
    std::vector<std::string> unknown; ///< phrases not understood (a typo must not pass)
};

struct Script {
    std::string path;
    std::string text;
    Expectations expect;
};

/// The script of a level's answer in a language: "07.txt", "07.wrong.txt", "07.en.txt".
inline std::string ScriptPath(int level, bool wrong,
                              Wobblewit::Language language = Wobblewit::Language::Indonesian) {
    char name[32];
    std::snprintf(name, sizeof name, "/%02d%s%s.txt", level,
                  language == Wobblewit::Language::English ? ".en" : "", wrong ? ".wrong" : "");
    return std::string(WOBBLEWIT_SOLUTIONS_DIR) + name;
}

/// "# expect: PHRASE" lines; anything after a further colon is the reason, for the reader.
inline Expectations ReadExpectations(std::string_view text) {
    constexpr std::string_view kMark = "# expect:";
    Expectations e;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(kMark, 0) != 0) continue;
        std::string phrase = line.substr(kMark.size(), line.find(':', kMark.size()) - kMark.size());
        phrase.erase(0, phrase.find_first_not_of(' '));
        phrase.erase(phrase.find_last_not_of(" \r") + 1);
        if (phrase == "no success panel")
            e.noSuccessPanel = true;
        else if (phrase == "ends on the menu")
            e.endsOnMenu = true;
        else if (phrase == "no heart lost")
            e.noHeartLost = true;
        else if (phrase == "restarts the chapter")
            e.restartsChapter = true;
        else
            e.unknown.push_back(phrase);
    }
    return e;
}

/// The solution (or, with `wrong`, the wrong answer) of a level; none when it has no file.
/// In English, the English script where there is one, else the Indonesian one.
inline std::optional<Script>
ReadScript(int level, bool wrong, Wobblewit::Language language = Wobblewit::Language::Indonesian) {
    Script script{ScriptPath(level, wrong, language), {}, {}};
    std::ifstream file(script.path);
    if (!file && language == Wobblewit::Language::English) return ReadScript(level, wrong);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    script.text = text.str();
    script.expect = ReadExpectations(script.text);
    return script;
}

} // namespace solutions
