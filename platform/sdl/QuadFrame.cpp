#include "QuadFrame.h"

#include <cmath>

namespace platform::sdl {

namespace {
constexpr float kDegrees = 57.29577951f;

SDL_FPoint Unit(SDL_FPoint d, float length) {
    return length > 1e-6f ? SDL_FPoint{d.x / length, d.y / length} : SDL_FPoint{1, 0};
}
} // namespace

QuadFrame::QuadFrame(const Quad& corners, float screenHeight) {
    for (int i = 0; i < 4; ++i)
        points_[i] = {corners[i].x, screenHeight - corners[i].y};
    origin_ = points_[3];
    const SDL_FPoint across{points_[1].x - points_[0].x, points_[1].y - points_[0].y};
    const SDL_FPoint down{points_[0].x - points_[3].x, points_[0].y - points_[3].y};
    width_ = std::hypot(across.x, across.y);
    height_ = std::hypot(down.x, down.y);
    u_ = Unit(across, width_);
    v_ = height_ > 1e-6f ? Unit(down, height_) : SDL_FPoint{-u_.y, u_.x};
    mirrored_ = u_.x * v_.y - u_.y * v_.x < 0;
}

Placement QuadFrame::Place(float x, float y, float w, float h, float extraDegrees) const {
    // Turn the rect's centre about the quad's centre, in the quad's own axes.
    float cx = x + w / 2 - width_ / 2, cy = y + h / 2 - height_ / 2;
    const float turn = (mirrored_ ? -extraDegrees : extraDegrees) / kDegrees;
    const float tx = cx * std::cos(turn) - cy * std::sin(turn),
                ty = cx * std::sin(turn) + cy * std::cos(turn);
    cx = tx + width_ / 2;
    cy = ty + height_ / 2;
    const SDL_FPoint centre{origin_.x + u_.x * cx + v_.x * cy, origin_.y + u_.y * cx + v_.y * cy};
    // A mirrored quad is drawn flipped, so the picture's x axis still runs along u.
    const SDL_FPoint axis = mirrored_ ? SDL_FPoint{-u_.x, -u_.y} : u_;
    Placement p;
    p.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    p.angle = std::atan2(axis.y, axis.x) * kDegrees + extraDegrees;
    p.flip = mirrored_ ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    return p;
}

std::optional<SDL_FRect> QuadFrame::UprightRect() const {
    constexpr float kNear = 1e-4f; // of a unit axis: well under a pixel across the screen
    if (mirrored_ || std::fabs(u_.y) > kNear || std::fabs(v_.x) > kNear || u_.x < 0 || v_.y < 0)
        return std::nullopt;
    return SDL_FRect{origin_.x, origin_.y, width_, height_};
}

} // namespace platform::sdl
