#include "ShakeScaleWhenEnabled.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace Fernhollow {

void ShakeScaleWhenEnabled::Awake() {
    const base::Vec3 scale = transform().localScale;
    scaleX = scale.x;
    scaleY = scale.y;
    scaleZ = scale.z;
}

// A panel hidden mid-shake would otherwise start its next shake from a swollen size.
void ShakeScaleWhenEnabled::OnEnable() {
    transform().localScale = {scaleX, scaleY, scaleZ};
    auto& tweens = engine::Engine::Current().tweens();
    tweens.Kill(gameObject());
    tweens.ShakeScale(gameObject(), 0.3f, 0.3f, 10, 90, true);
}

} // namespace Fernhollow
