#pragma once

#include "base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit::App {

/// Where a scripted finger goes: an object by its scene path (its centre), or a canvas
/// position (canvas units from the canvas centre, y up).
struct ScriptTarget {
    std::string path;
    bool onCanvas = false;
    base::Vec2 canvas;
};

enum class StepKind { Wait, Frames, Tap, Hold, Drag, Pinch, Key, Type, Motion, MotionOff, Quit };

/// One line of an input file.
struct ScriptStep {
    StepKind kind = StepKind::Wait;
    ScriptTarget target, to;
    float seconds = 0;
    int frames = 0;
    float fromDistance = 0, toDistance = 0;
    std::string text; ///< the key's name, or the text to type
    base::Vec3 motion;
    int line = 0;
};

struct InputScript {
    std::vector<ScriptStep> steps;
    /// The language the script plays in ("language en" before its first step); "": the one
    /// the player chose.
    std::string language;
    std::vector<std::string> errors; ///< "line 3: ..." for each line that could not be read
};

/// The longest a step may last, and the most frames one `frames` step may run.
inline constexpr float kMaxStepSeconds = 86400;
inline constexpr int kMaxStepFrames = 86400 * 60;
/// The farthest apart two fingers can be: the diagonal of the largest window the program
/// opens (8192 points a side) on a screen of two pixels a point is under 24,000 pixels.
inline constexpr float kMaxPinchPixels = 24000;
/// The most a phone's motion sensor reads along an axis, in g (most stop at 16).
inline constexpr float kMaxMotionG = 32;

/// Reads the input format described in the program's --help.
InputScript ParseInputScript(std::string_view text);

/// The text with its control characters and broken UTF-8 shown as \xNN, for log lines.
std::string Printable(std::string_view text);

} // namespace Wobblewit::App
