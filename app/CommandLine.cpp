/*
 * Turns the program's arguments into an Options struct and holds the help text. ParseCommandLine
 * walks the arguments once, left to right: plain switches set a flag, other names are looked up in
 * the table of ValueOptions, whose readers check the argument that follows and store it. The first
 * argument that cannot be read ends the walk with an error text beside the options gathered so
 * far. Nothing here acts on an option, so a request for help is one more flag for the caller to
 * look at.
 */
#include "CommandLine.h"

#include "game/content/Said.h"
#include "game/progression/LevelCatalogue.h"

#include <charconv>
#include <functional>
#include <map>

namespace Wobblewit::App {

namespace {

// from_chars accepts neither leading blanks nor a plus sign, and comparing ptr with end makes the
// whole text count: "12" passes, "12a" and "" fail. `out` may already hold the number when the
// range test fails, so callers read into a local and copy it only on true.
bool ReadInt(const std::string& text, long long lo, long long hi, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}

// Splits at the first lowercase 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
// for the height, which ReadInt refuses. Both sides are read before either is stored, so a bad
// height does not leave a new width behind.
bool ReadSize(const std::string& text, Options& o) {
    const size_t x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !ReadInt(text.substr(0, x), 120, 8192, w) ||
        !ReadInt(text.substr(x + 1), 120, 8192, h))
        return false;
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    return true;
}

using ValueOption = std::function<bool(const std::string&, Options&)>;

// Maps an option's name to the reader of its value; a new option that takes a value needs only an
// entry here and a line in Usage(). A reader returns false to refuse the value. Those written with
// a comma store the value after its check has passed and then yield true. The table is built on
// the first call, and later calls return the same one, so iterators from separate calls can be
// compared.
const std::map<std::string, ValueOption>& ValueOptions() {
    static const std::map<std::string, ValueOption> options{
        {"--size", ReadSize},
        {"--data-dir", [](const std::string& v, Options& o) { return !(o.dataDir = v).empty(); }},
        {"--level",
         [](const std::string& v, Options& o) {
             long long n = 0;
             return ReadInt(v, 1, kPlayableLevelCount, n) && (o.level = static_cast<int>(n), true);
         }},
        {"--scene", [](const std::string& v, Options& o) { return !(o.scene = v).empty(); }},
        {"--seed",
         [](const std::string& v, Options& o) {
             long long n = 0;
             // The upper bound is the largest 32-bit unsigned number, so the cast below loses
             // nothing. seedGiven is what tells an explicit `--seed 0` from no seed at all, since
             // both leave the seed at 0.
             return ReadInt(v, 0, 4294967295LL, n) &&
                    (o.seed = static_cast<std::uint32_t>(n), o.seedGiven = true);
         }},
        {"--frames",
         [](const std::string& v, Options& o) {
             long long n = 0;
             return ReadInt(v, 1, 100000000, n) && (o.frames = static_cast<int>(n), true);
         }},
        {"--screenshot",
         [](const std::string& v, Options& o) { return !(o.screenshot = v).empty(); }},
        {"--input", [](const std::string& v, Options& o) { return !(o.inputScript = v).empty(); }},
        {"--dump", [](const std::string& v, Options& o) { return !(o.dump = v).empty(); }},
        {"--language", [](const std::string& v,
                          Options& o) { return LanguageCoded(v) && (o.language = v, true); }},
        {"--ads",
         [](const std::string& v, Options& o) {
             // The parsed result is tested before it is dereferenced; a text that Parse does not
             // accept becomes a "bad value" error.
             auto fill = platform::ads::AdFill::Parse(v);
             return fill && (o.adFill = *fill, true);
         }},
    };
    return options;
}

} // namespace

// `args` must not include the program's own name: the first element is already read as an option.
// An empty `error` means success. When an option is repeated, the later value replaces the earlier
// one.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a wrong option later in the line still produces an
            // error even though help was asked for.
            o.help = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--mute") {
            o.mute = true;
        } else if (arg == "--software") {
            o.software = true;
        } else if (auto it = ValueOptions().find(arg); it != ValueOptions().end()) {
            if (i + 1 >= args.size()) return {o, arg + " needs a value"};
            // Stepping `i` here consumes the value, so it is not read as an option itself:
            // `--data-dir --mute` names a folder "--mute" and mutes nothing. It also makes args[i]
            // in the message below the value, while `arg` still refers to the option's name.
            if (!it->second(args[++i], o))
                return {o, "bad value for " + arg + ": \"" + args[i] + "\""};
        } else {
            return {o, "unknown option \"" + arg + "\""};
        }
    }
    return parsed;
}

// The raw string is returned exactly as laid out, line breaks included, and a closing parenthesis
// followed directly by a double quote would end it early. Limits, key names and defaults are typed
// out by hand, so a change to the readers here or in InputScript.cpp has to be repeated in this
// text.
std::string Usage() {
    return R"(Usage: wobblewit [OPTIONS]      (from the source tree: ./play [OPTIONS])

The trick-question puzzle game. Without options it opens a portrait window and starts at
the menu.

Window and sound:
  --size WxH         window size in points (default: 540x960, or what fits the desktop)
  --fullscreen       start in full screen (F11 switches at any time)
  --software         draw without the graphics card
  --mute             no sound at all
  --data-dir DIR     keep the saved progress and the log in DIR
                     (default: the player's data folder for Wobblewit)

Starting point:
  --level N          start a run at level N (1..61) in the game scene
  --scene NAME       start in the scene NAME (Menu, Main, KitSample)
  --seed N           seed of the game's random numbers (default: from the clock)
  --language LANG    play this run in id (Indonesian) or en (English); the choice kept
                     in the progress stays as it is (default: that choice)
  --ads FILL         how the simulated ad network answers: always (default), never,
                     or fail:MESSAGE (every request fails with MESSAGE)

Automation (these runs open no browser for links):
  --frames N         run N frames of exactly 1/60 s each, then exit
  --screenshot PATH  save the last frame drawn as a PNG
  --input FILE       replay the input written in FILE (format below)
  --dump PATH        at exit, write the scene's objects as JSON: path, name, active,
                     screen rect [x, y, w, h] (pixels, origin bottom-left), text, colour
  -h, --help         this text

Input files: one step a line, run in order, each after the one before has finished;
'#' starts a comment. A TARGET is an object's scene path (its centre is used; put
paths with spaces in double quotes) or a canvas position X,Y in canvas units from the
canvas centre, y up (the canvas is 1080 x 1920).
  language LANG              before the first step: the game plays in LANG (id, en)
  wait SECONDS               let the game run
  frames N                   let the game run N frames
  tap TARGET                 press and release
  hold TARGET SECONDS        press, keep the finger down, release
  drag FROM TO [SECONDS]     press on FROM, move to TO (default 0.3 s), release
  pinch TARGET FROM TO       two fingers about TARGET moving from FROM to TO pixels apart
                             (0 to 24000)
  key NAME [SECONDS]         a key, held for SECONDS (default one frame): back, enter,
                             backspace, left, right, up, b, space
  type TEXT                  type the rest of the line into the focused text field
  motion X Y Z               hold the phone's reading at (X, Y, Z) g, each -32 to 32;
                             "motion off" ends it
  quit                       leave the game
Example:
  wait 1
  tap "Canvas/MenuUtama/Mainkan"
  drag 0,300 0,-400 0.5
  key back

One game at a time plays on a data folder: a second one started on it says so on screen and
closes without touching it (an automated run after a second, its input file not played).
Exit codes: 0 played, 1 no window or a file not written, 2 a bad option, input file or
scene, 3 the data folder is in use by another Wobblewit.
)";
}

} // namespace Wobblewit::App
