/*
 * Computes where an object and its rect lie. Nothing is cached, so a changed field shows in the
 * next call. Rect queries recurse up the parents through RectSize, while world queries multiply
 * LocalMatrix up the same chain. Anchors turn into a position only when SetAnchoredPosition runs,
 * so set anchors and pivot before calling it.
 */
#include "Transform.h"

#include "GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Equal anchors add nothing. With anchors at 0 and 1 in a parent 1080 wide, a sizeDelta.x of -40
// gives 1040.
base::Vec2 Transform::RectSize() const {
    const Transform* p = parent();
    if (!p) return sizeDelta;
    const base::Vec2 ps = p->RectSize();
    return {sizeDelta.x + ps.x * (anchorMax.x - anchorMin.x),
            sizeDelta.y + ps.y * (anchorMax.y - anchorMin.y)};
}

base::Rect Transform::LocalRect() const {
    const base::Vec2 s = RectSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point sits between the two anchors at the pivot's fraction: for a centred parent 200 wide,
// anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
base::Vec2 Transform::AnchorReference() const {
    const Transform* p = parent();
    if (!p) return {};
    const base::Rect pr = p->LocalRect();
    const base::Vec2 ps = {pr.width, pr.height};
    const float ax = base::Lerp(anchorMin.x, anchorMax.x, pivot.x);
    const float ay = base::Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {pr.x + ps.x * ax, pr.y + ps.y * ay};
}

base::Vec2 Transform::AnchoredPosition() const {
    return localPosition.xy() - AnchorReference();
}

void Transform::SetAnchoredPosition(base::Vec2 p) {
    const base::Vec2 local = AnchorReference() + p;
    localPosition.x = local.x;
    localPosition.y = local.y;
}

base::Affine2 Transform::LocalMatrix() const {
    // Most objects are not turned; they need no sine and cosine.
    if (localRotation == 0)
        return {localScale.x, 0, 0, localScale.y, localPosition.x, localPosition.y};
    // Applied right to left: scale, turn, move. The object's own scale and rotation therefore
    // never shift its pivot.
    return base::Affine2::Translate(localPosition.xy()) *
           base::Affine2::RotateDegrees(localRotation) * base::Affine2::Scale(localScale.xy());
}

base::Affine2 Transform::LocalToWorld() const {
    const Transform* p = parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

base::Vec3 Transform::Position() const {
    const Transform* p = parent();
    const base::Vec2 w = p ? p->LocalToWorld().Apply(localPosition.xy()) : localPosition.xy();
    return {w.x, w.y, localPosition.z};
}

void Transform::SetPosition(base::Vec3 world) {
    const Transform* p = parent();
    const base::Vec2 local = p ? p->LocalToWorld().Inverse().Apply(world.xy()) : world.xy();
    localPosition = {local.x, local.y, world.z};
}

base::Vec2 Transform::WorldToLocalPoint(base::Vec2 world) const {
    return LocalToWorld().Inverse().Apply(world);
}

// Multiplies axis by axis and ignores rotation, so under turned parents with uneven scale it is an
// approximation.
base::Vec3 Transform::LossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    const base::Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

std::array<base::Vec2, 4> Transform::WorldCorners() const {
    const base::Rect r = LocalRect();
    const base::Affine2 m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
            m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x, r.y + r.height})};
}

void Transform::Translate(base::Vec3 delta) {
    const base::Vec2 d = base::Affine2::RotateDegrees(localRotation).ApplyVector(delta.xy());
    localPosition = localPosition + base::Vec3(d.x, d.y, delta.z);
}

void Transform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    pivot = {0.5f, 0.5f};
    // Comes last because the reference point depends on the anchors and pivot set above.
    SetAnchoredPosition({0, 0});
}

} // namespace engine
