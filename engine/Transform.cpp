/*
 * Computes rects, matrices and world positions for an object from its own fields and those of its
 * ancestors. Nothing is cached: each query walks up the parent chain, so a changed field shows at
 * once and cost grows with depth. Anchored positions are not stored either; they are converted to
 * and from the local position through a reference point in the parent's rect.
 */
#include "Transform.h"

#include "GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec2 Transform::RectSize() const {
    const Transform* p = parent();
    if (!p) return sizeDelta;
    const Vec2 ps = p->RectSize();
    // A parent 800 wide with anchors 0 to 1 and a sizeDelta of -20 gives 780. Equal anchors cancel
    // the parent term and leave sizeDelta as the size.
    return {sizeDelta.x + ps.x * (anchorMax.x - anchorMin.x),
            sizeDelta.y + ps.y * (anchorMax.y - anchorMin.y)};
}

Rect Transform::LocalRect() const {
    const Vec2 s = RectSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 Transform::AnchorReference() const {
    const Transform* p = parent();
    if (!p) return {};
    const Rect pr = p->LocalRect();
    const Vec2 ps = {pr.width, pr.height};
    // The pivot picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 give
    // 0.5, which in a centred parent 800 wide is -400 + 800 * 0.5 = 0.
    const float ax = Lerp(anchorMin.x, anchorMax.x, pivot.x);
    const float ay = Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {pr.x + ps.x * ax, pr.y + ps.y * ay};
}

Vec2 Transform::AnchoredPosition() const {
    return localPosition.xy() - AnchorReference();
}

void Transform::SetAnchoredPosition(Vec2 p) {
    const Vec2 local = AnchorReference() + p;
    localPosition.x = local.x;
    localPosition.y = local.y;
}

Affine2 Transform::LocalMatrix() const {
    // Most objects are not turned; they need no sine and cosine.
    if (localRotation == 0)
        return {localScale.x, 0, 0, localScale.y, localPosition.x, localPosition.y};
    // Applied from right to left: scale first, then rotation, then translation, so the position is
    // not itself scaled or turned.
    return Affine2::Translate(localPosition.xy()) * Affine2::RotateDegrees(localRotation) *
           Affine2::Scale(localScale.xy());
}

Affine2 Transform::LocalToWorld() const {
    const Transform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    const Transform* p = parent();
    // The local position is in the parent's space, so the parent's matrix applies and the object's
    // own does not. The z value passes through unchanged.
    const Vec2 w = p ? p->LocalToWorld().Apply(localPosition.xy()) : localPosition.xy();
    return {w.x, w.y, localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    const Vec2 local = p ? p->LocalToWorld().Inverse().Apply(world.xy()) : world.xy();
    localPosition = {local.x, local.y, world.z};
}

Vec2 Transform::WorldToLocalPoint(Vec2 world) const {
    return LocalToWorld().Inverse().Apply(world);
}

Vec3 Transform::LossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    const Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

std::array<Vec2, 4> Transform::WorldCorners() const {
    const Rect r = LocalRect();
    const Affine2 m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
            m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x, r.y + r.height})};
}

void Transform::Translate(Vec3 delta) {
    // Turned by 90 degrees, a delta of (1, 0) moves the object by (0, 1) in its parent's space.
    const Vec2 d = Affine2::RotateDegrees(localRotation).ApplyVector(delta.xy());
    localPosition = localPosition + Vec3(d.x, d.y, delta.z);
}

void Transform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    pivot = {0.5f, 0.5f};
    // Must come last, because the reference point depends on the anchors and pivot set above.
    SetAnchoredPosition({0, 0});
}

} // namespace engine
