#pragma once

#include "../base/Math.h"

#include <array>

namespace engine {

class GameObject;

/// Placement of an object: local position, scale and rotation about z, plus the rect of a UI
/// element (size, anchors, pivot). Canvas objects live in pixels on screen, world objects in
/// world units under the camera.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    base::Vec3 localPosition{0, 0, 0};
    base::Vec3 localScale{1, 1, 1};
    float localRotation = 0; ///< degrees about z, counter-clockwise
    base::Vec2 sizeDelta{100, 100};
    base::Vec2 anchorMin{0.5f, 0.5f};
    base::Vec2 anchorMax{0.5f, 0.5f};
    base::Vec2 pivot{0.5f, 0.5f};

    /// Size of the rect: sizeDelta plus the stretch between the anchors in the parent.
    base::Vec2 RectSize() const;
    /// The rect in the object's own space, pivot at the origin.
    base::Rect LocalRect() const;

    /// Position of the pivot relative to the anchor reference point in the parent; equals the
    /// local x, y under the default centre anchors and a centred parent.
    base::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(base::Vec2 p);

    base::Affine2 LocalMatrix() const;
    base::Affine2 LocalToWorld() const;
    base::Vec3 Position() const; ///< world position (screen pixels on a canvas)
    void SetPosition(base::Vec3 world);
    /// A world point in this object's own space.
    base::Vec2 WorldToLocalPoint(base::Vec2 world) const;
    base::Vec3 LossyScale() const;
    /// The four corners of the rect in world space: bottom-left, bottom-right, top-right, top-left.
    std::array<base::Vec2, 4> WorldCorners() const;

    /// Moves along the object's own axes (rotation applied, scale not).
    void Translate(base::Vec3 delta);

    /// Sets a stretch-to-fill rect over the parent, as a full-screen cover wants.
    void StretchToParent();

  private:
    base::Vec2 AnchorReference() const;
    GameObject& owner_;
};

} // namespace engine
