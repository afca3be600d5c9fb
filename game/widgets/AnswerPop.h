#pragma once

#include "engine/GameObject.h"

namespace Wobblewit {

/// The instant answer to a right tap: the tapped thing (a word of the question, a label, a
/// button) swells and springs back, while the success sequence takes its usual time to
/// cover the level.
void PopRightAnswer(engine::GameObject& tapped);

} // namespace Wobblewit
