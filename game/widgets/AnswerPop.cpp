#include "AnswerPop.h"

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace Wobblewit {

namespace {
constexpr float kSwell = 1.28f;
constexpr float kSwellSeconds = 0.12f, kSettleSeconds = 0.35f;
} // namespace

// It starts from the size the thing has now (a button's press feedback has just put it
// back) and ends there exactly; its own press shake gives way to the pop.
void PopRightAnswer(engine::GameObject& tapped) {
    auto& tweens = engine::Engine::Current().tweens();
    const base::Vec3 rest = tapped.transform().localScale;
    tweens.Kill(tapped);
    engine::Ref<engine::GameObject> target(&tapped);
    tweens.Scale(tapped, {rest.x * kSwell, rest.y * kSwell, rest.z}, kSwellSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([target, rest] {
            if (engine::GameObject* object = target.Get())
                engine::Engine::Current()
                    .tweens()
                    .Scale(*object, rest, kSettleSeconds)
                    .SetEase(engine::Ease::OutBack);
        });
}

} // namespace Wobblewit
