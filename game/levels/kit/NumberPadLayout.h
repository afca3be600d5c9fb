#pragma once

// The number pad of the levels answered with digits, and the pieces that sit with it: the
// box that shows the typed answer and the green key that sends it. The pad fills the lower
// half of the play area; the question and the level's pictures keep the band above it.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/widgets/KeyboardNumber.h"

namespace Wobblewit::PadUi {

/// The top edge of the pad's keys in play-area units: the level's content stays above it.
constexpr float kPadTop = -22;
/// Where the typed answer stands, just above the pad.
constexpr float kDisplayY = 72;
/// The top edge of the answer box: content of the level stays above it.
constexpr float kDisplayTop = kDisplayY + 62;

/// The pad "NumberPad" in the play area. Without `showBottom` it has no 0 key and no
/// backspace key.
KeyboardNumber& NumberPad(engine::GameObject& area, bool showBottom);

/// The answer box "Jawaban": a field used as a display only (it takes no taps, so no phone
/// keyboard opens over the pad), empty but for a faint prompt.
engine::InputField& AnswerDisplay(engine::GameObject& area);

/// The green key "Jawab" that sends the typed answer, in the pad's free corner left of 0.
engine::Button& EnterKey(engine::GameObject& area);

/// Shrinks the answer's font so that a long answer stays on one line in its box.
void FitAnswer(engine::InputField& display);

} // namespace Wobblewit::PadUi
