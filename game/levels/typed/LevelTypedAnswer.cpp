/*
 * Hands the fields set by the builder to TakeAnswer on enabling.
 */
#include "LevelTypedAnswer.h"

namespace Wobblewit {

void LevelTypedAnswer::OnEnable() {
    TakeAnswer(answerTxt, enterBtn, "enterBtn", answer,
               tapSound ? TapSound::Bubble : TapSound::None);
}

} // namespace Wobblewit
