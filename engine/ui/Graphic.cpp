#include "Graphic.h"

#include <cmath>

namespace engine {

void Image::Draw(platform::Renderer& renderer) const {
    renderer.DrawQuad({transform().WorldCorners(), sprite, DrawnColor(), preserveAspect, clipRect});
}

void Text::Draw(platform::Renderer& renderer) const {
    if (text.empty()) return;
    const platform::Quad corners = transform().WorldCorners();
    // Font size follows the object's on-screen height scale (the canvas fit and any tween);
    // a width scale unlike it (a squash) is passed on: the text keeps its lines and is drawn
    // stretched.
    const base::Vec2 rect = transform().RectSize();
    const float scaleY = rect.y > 0 ? (corners[3] - corners[0]).Length() / rect.y
                                    : std::fabs(transform().LossyScale().y);
    const float scaleX = rect.x > 0 ? (corners[1] - corners[0]).Length() / rect.x
                                    : std::fabs(transform().LossyScale().x);
    const float squash = scaleY > 0 && scaleX > 0 ? scaleX / scaleY : 1.f;
    renderer.DrawText({corners, text, font, fontSize * scaleY, DrawnColor(), alignment, wrap,
                       clipRect, std::isfinite(squash) ? squash : 1.f});
}

} // namespace engine
