/*
 * Compares two recorded frames call by call, stopping at the first difference. Begin starts a
 * frame, the Add calls fill it in drawing order, and Same then checks it against another record.
 */
#include "FrameRecord.h"

namespace platform::sdl {

namespace {

bool SameClip(const std::optional<base::Rect>& a, const std::optional<base::Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

bool SameCall(const QuadCommand& a, const QuadCommand& b) {
    return a.corners == b.corners && a.color == b.color && a.preserveAspect == b.preserveAspect &&
           a.sprite == b.sprite && SameClip(a.clip, b.clip);
}

bool SameCall(const TextCommand& a, const TextCommand& b) {
    return a.corners == b.corners && a.color == b.color && a.pixelSize == b.pixelSize &&
           a.align == b.align && a.wrap == b.wrap && a.font == b.font && a.text == b.text &&
           a.squash == b.squash && SameClip(a.clip, b.clip);
}

} // namespace

void FrameRecord::Begin(base::Color clear, base::Vec2 screen) {
    clear_ = clear;
    screen_ = screen;
    // Only the count is reset: older calls stay in the vector to be overwritten, so entries from
    // count_ on are stale.
    count_ = 0;
}

bool FrameRecord::Same(const FrameRecord& other) const {
    if (count_ != other.count_ || !(clear_ == other.clear_) || !(screen_ == other.screen_))
        return false;
    for (std::size_t i = 0; i < count_; ++i) {
        const Call& a = calls_[i];
        const Call& b = other.calls_[i];
        // Must come before the visit: std::get throws when the other call holds a different kind
        // of command.
        if (a.index() != b.index()) return false;
        const bool same = std::visit(
            [&b](const auto& call) {
                return SameCall(call, std::get<std::decay_t<decltype(call)>>(b));
            },
            a);
        if (!same) return false;
    }
    return true;
}

} // namespace platform::sdl
