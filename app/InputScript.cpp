/*
 * Reads an input file into the list of steps to replay, together with messages for the lines it
 * could not read. ParseInputScript takes the text line by line, splits each into words and looks
 * the first word up in a table that gives the step's kind and a reader for its arguments. Two
 * commands bypass the table: "language", which sets a property of the whole script, and "type",
 * which needs the raw line. A bad line is reported by number and reading goes on, so one pass
 * reports them all. Printable makes foreign text fit to show in those messages.
 */
#include "InputScript.h"

#include "game/content/Said.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace Wobblewit::App {

namespace {

using Tokens = std::vector<std::string>;

/// Words of a line; double quotes keep spaces together; '#' outside quotes ends the line.
Tokens Split(std::string_view line) {
    Tokens out;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        // Quotes only switch the mode and are dropped, so they may sit inside a word: a"b c"d
        // becomes "ab cd". A quote that is never closed runs to the end of the line.
        if (c == '"') {
            quoted = !quoted;
            // Set on the quote itself, so that "" counts as an empty word instead of vanishing.
            inWord = true;
        } else if (!quoted && c == '#') {
            // This also applies in the middle of a word: `tap Foo#1` taps Foo unless the path is
            // quoted.
            break;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) out.push_back(word);
    return out;
}

bool Number(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // The end test refuses trailing characters such as "1s". isfinite refuses "inf" and "nan",
    // which strtof accepts, and numbers too large for a float. The empty text needs its own test,
    // as there the end pointer matches too.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

/// A duration of a step: from 0 to a day, so that no typo waits for ever.
bool Seconds(const std::string& s, float& out) {
    return Number(s, out) && out >= 0 && out <= kMaxStepSeconds;
}

/// A number no hand or sensor can go past: `most` either way, or 0 to `most` when `positive`.
bool Within(const std::string& s, float most, bool positive, float& out) {
    return Number(s, out) && out <= most && out >= (positive ? 0 : -most);
}

// Whole frames only: "2.5" stops at the point and is refused, as is 0.
bool FrameCount(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 1 && out <= kMaxStepFrames;
}

// "0,300" is a canvas position, because both sides of the first comma are numbers. Anything else
// that is not empty is kept as an object path, so a path may contain a comma, and "1,2,3" is taken
// as a path too. Whether such an object exists is not checked here.
bool Target(const std::string& s, ScriptTarget& out) {
    const size_t comma = s.find(',');
    float x = 0, y = 0;
    if (comma != std::string::npos && Number(s.substr(0, comma), x) &&
        Number(s.substr(comma + 1), y)) {
        out = {"", true, {x, y}};
        return true;
    }
    out = {s, false, {}};
    return !s.empty();
}

const std::set<std::string>& KeyNames() {
    static const std::set<std::string> names{"back",  "enter", "backspace", "left",
                                             "right", "up",    "b",         "space"};
    return names;
}

/// Fills the step from the words after the command; false when they do not fit it.
using StepReader = std::function<bool(const Tokens&, ScriptStep&)>;

// A reader may leave the step half filled when it returns false; the caller then drops the step.
// It also relies on the caller having set the step's kind first, which the "motion" reader
// changes.
const std::map<std::string, std::pair<StepKind, StepReader>>& Readers() {
    static const std::map<std::string, std::pair<StepKind, StepReader>> readers{
        {"wait",
         {StepKind::Wait, [](const Tokens& t,
                             ScriptStep& s) { return t.size() == 1 && Seconds(t[0], s.seconds); }}},
        {"frames",
         {StepKind::Frames,
          [](const Tokens& t, ScriptStep& s) {
              return t.size() == 1 && FrameCount(t[0], s.frames);
          }}},
        {"tap",
         {StepKind::Tap,
          [](const Tokens& t, ScriptStep& s) { return t.size() == 1 && Target(t[0], s.target); }}},
        {"hold",
         {StepKind::Hold,
          [](const Tokens& t, ScriptStep& s) {
              return t.size() == 2 && Target(t[0], s.target) && Seconds(t[1], s.seconds);
          }}},
        {"drag",
         {StepKind::Drag,
          [](const Tokens& t, ScriptStep& s) {
              // The default is set before the arguments are read, and a third word overwrites it.
              // A written duration must be above 0 for a drag, while "hold" also accepts 0.
              s.seconds = 0.3f;
              return (t.size() == 2 || t.size() == 3) && Target(t[0], s.target) &&
                     Target(t[1], s.to) &&
                     (t.size() == 2 || (Seconds(t[2], s.seconds) && s.seconds > 0));
          }}},
        {"pinch",
         {StepKind::Pinch,
          [](const Tokens& t, ScriptStep& s) {
              return t.size() == 3 && Target(t[0], s.target) &&
                     Within(t[1], kMaxPinchPixels, true, s.fromDistance) &&
                     Within(t[2], kMaxPinchPixels, true, s.toDistance);
          }}},
        {"key",
         {StepKind::Key,
          [](const Tokens& t, ScriptStep& s) {
              // The name is checked here, so a misspelt key is an error of its line and not a step
              // that does nothing. Without a second word, the seconds keep the default of
              // ScriptStep.
              if (t.empty() || t.size() > 2 || !KeyNames().count(t[0])) return false;
              s.text = t[0];
              return t.size() == 1 || Seconds(t[1], s.seconds);
          }}},
        {"motion",
         {StepKind::Motion,
          [](const Tokens& t, ScriptStep& s) {
              // "off" turns the step into another kind, overriding the one taken from the table.
              if (t.size() == 1 && t[0] == "off") return (s.kind = StepKind::MotionOff, true);
              return t.size() == 3 && Within(t[0], kMaxMotionG, false, s.motion.x) &&
                     Within(t[1], kMaxMotionG, false, s.motion.y) &&
                     Within(t[2], kMaxMotionG, false, s.motion.z);
          }}},
        {"quit", {StepKind::Quit, [](const Tokens& t, ScriptStep&) { return t.empty(); }}},
    };
    return readers;
}

/// The length of the well-formed UTF-8 character at the start of `text`, 0 when it is not one.
size_t Utf8Length(std::string_view text) {
    // `text` must not be empty. The lead byte's top bits give the length: 0xC3 begins with 110, so
    // two bytes. A continuation byte in this place, such as 0x80, matches no pattern and gives 0.
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // Lead bytes 0xC0 and 0xC1 could only encode characters that fit in one byte, so they are
    // refused.
    if (length == 0 || length > text.size() || (length == 2 && lead < 0xC2)) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

/// A line as an error shows it: printable, and cut short when it is long.
std::string Shown(std::string_view line) {
    constexpr size_t kShownBytes = 80;
    if (line.size() <= kShownBytes) return Printable(line);
    // The cut counts bytes and may fall inside a character; Printable then shows the bytes left of
    // it as escapes.
    return Printable(line.substr(0, kShownBytes)) + "...";
}

} // namespace

// Keeps well-formed characters and writes control and malformed bytes as escapes, so a tab becomes
// \x09. After a malformed byte only that byte is skipped: 0xC3 followed by "A" gives \xC3A. Each
// turn removes at least one byte, so the loop ends.
std::string Printable(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const size_t length = Utf8Length(text);
        if (length == 0 || c < 0x20 || c == 0x7F) {
            // Four characters, as in \x1B, and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            text.remove_prefix(1);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, so the numbers in messages match an editor's.
        ++lineNumber;
        Tokens words = Split(line);
        if (words.empty()) continue;
        ScriptStep step;
        step.line = lineNumber;
        // The game's texts are built as it starts: a language is said before any step.
        if (words[0] == "language") {
            // Only steps that were read successfully count as "before", so a faulty line above
            // does not make the language late.
            if (words.size() == 2 && LanguageCoded(words[1]) && script.steps.empty() &&
                script.language.empty())
                script.language = std::string(words[1]);
            else
                script.errors.push_back("line " + std::to_string(lineNumber) + ": cannot read \"" +
                                        Shown(line) +
                                        "\" (once, before the first step: "
                                        "language id or language en)");
            continue;
        }
        if (words[0] == "type") {
            // The rest of the line as written, comments and all.
            const size_t at = line.find("type") + 4;
            step.kind = StepKind::Type;
            // Skips the one character after the command and keeps the rest, quotes and further
            // blanks included: "type  hi" types " hi". A bare "type" gives an empty text. The '\r'
            // of a Windows line ending is removed below.
            step.text = std::string(line.substr(at < line.size() ? at + 1 : line.size()));
            while (!step.text.empty() && (step.text.back() == '\r'))
                step.text.pop_back();
            script.steps.push_back(step);
            continue;
        }
        const auto reader = Readers().find(words[0]);
        // The kind is set before the reader runs, so that a reader can replace it. Wait merely
        // fills the place for an unknown command, whose step is not kept.
        step.kind = reader == Readers().end() ? StepKind::Wait : reader->second.first;
        const Tokens rest(words.begin() + 1, words.end());
        if (reader == Readers().end() || !reader->second.second(rest, step))
            script.errors.push_back("line " + std::to_string(lineNumber) + ": cannot read \"" +
                                    Shown(line) + "\"");
        else
            script.steps.push_back(step);
    }
    // The steps that could be read are returned even when there are errors, so the caller has to
    // look at `errors` before playing them.
    return script;
}

} // namespace Wobblewit::App
