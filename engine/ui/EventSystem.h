#pragma once

#include "../../platform/Platform.h"
#include "../Ref.h"
#include "PointerHandlers.h"

#include <vector>

namespace engine {

class Engine;
class GameObject;
class Graphic;
class InputField;

/// Turns the primary pointer into pointer events on canvas objects: the top-most raycast
/// target under the pointer is hit, and each event goes to the nearest object up the
/// hierarchy that handles it. A drag starts only once the pointer has moved past the
/// threshold; a drag suppresses the click.
class EventSystem {
  public:
    static constexpr float kDragThreshold = 10; ///< screen pixels

    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void Process(const platform::InputFrame& frame);
    /// The top-most active raycast target under a screen point.
    GameObject* RaycastTop(base::Vec2 screen) const;
    /// Canvas graphics in draw order (the last drawn is on top).
    void CollectGraphics(std::vector<Graphic*>& out) const;

    void SetFocus(InputField* field);
    InputField* focus() const;
    bool isDragging() const { return dragging_; }
    /// Forgets presses, hovers and focus (after a scene load).
    void Reset();

  private:
    void Move(base::Vec2 position);
    void Down(base::Vec2 position);
    void Up(base::Vec2 position);
    void UpdateHover(GameObject* hit);
    void BeginDragIfPastThreshold();

    Engine& engine_;
    PointerEventData data_;
    bool pressed_ = false;
    bool dragging_ = false;
    Ref<GameObject> pressTarget_, clickTarget_, dragTarget_;
    std::vector<Ref<GameObject>> hoverChain_;
    Ref<InputField> focus_;
};

} // namespace engine
