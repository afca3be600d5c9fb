#include "Graphic.h"

#include <cmath>

namespace engine {

void Image::Draw(Renderer& renderer) const {
    renderer.DrawQuad({transform().WorldCorners(), sprite, DrawnColor(), preserveAspect, clipRect});
}

void Text::Draw(Renderer& renderer) const {
    if (text.empty()) return;
    const Quad corners = transform().WorldCorners();
    // Font size follows the object's on-screen height scale (the canvas fit and any tween).
    const Vec2 up = corners[3] - corners[0];
    const float rectHeight = transform().RectSize().y;
    const float scale = rectHeight > 0 ? up.Length() / rectHeight : transform().LossyScale().y;
    renderer.DrawText({corners, text, font, fontSize * std::fabs(scale), DrawnColor(), alignment,
                       wrap, clipRect});
}

} // namespace engine
