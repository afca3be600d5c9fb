/*
 * Turns a frame's pointer and text input into calls on the handler interfaces of scene objects.
 * Each pointer event is hit-tested against the graphics collected in drawing order, and the
 * nearest object up the hierarchy with a fitting handler receives it. Down picks the press, click
 * and drag targets, and these hold until Up, wherever the pointer goes in between. Hover is
 * tracked apart from them, as the chain of objects from the hit upwards. Text goes to the focused
 * field once the frame's pointer events are done.
 */
#include "EventSystem.h"

#include "../Engine.h"
#include "Canvas.h"
#include "Graphic.h"
#include "InputField.h"
#include "RectMask.h"

#include <algorithm>

namespace engine {

namespace {

template <class I> bool Handles(const GameObject& o) {
    for (const auto& b : o.behaviours())
        if (b->isActiveAndEnabled() && dynamic_cast<I*>(b.get())) return true;
    return false;
}

// The search starts at the hit object itself, so a picture without handlers passes the event to
// the button it sits in.
template <class I> GameObject* NearestHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (o->activeInHierarchy() && Handles<I>(*o)) return o;
    return nullptr;
}

/// Sends to every handler of I on the object that is still live and active.
template <class I, class Fn> void Send(GameObject* o, Fn fn) {
    if (!o || !o->activeInHierarchy()) return;
    // The list is complete before the first call, so a handler that adds behaviours to the object
    // cannot disturb the loop.
    std::vector<std::pair<Behaviour*, I*>> handlers;
    for (const auto& b : o->behaviours())
        if (auto* h = dynamic_cast<I*>(b.get()); h && b->isActiveAndEnabled())
            handlers.emplace_back(b.get(), h);
    // A handler may hide the object (a level that finishes); the ones after it then hear nothing.
    for (auto [behaviour, h] : handlers)
        if (behaviour->isActiveAndEnabled()) fn(*h);
}

// A point is inside when it lies on the same side of all edges, so either winding works. In a
// square from 0 to 10, (5, 5) gives 50 for each edge; (15, 5) gives 50, then -50, and is rejected.
bool InsideQuad(const platform::Quad& q, base::Vec2 p) {
    bool sign = false, first = true;
    for (int i = 0; i < 4; ++i) {
        const base::Vec2 a = q[i], b = q[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line, or an edge of no length, does not decide the side.
        if (cross == 0) continue;
        if (first) {
            sign = cross > 0;
            first = false;
        } else if ((cross > 0) != sign) {
            return false;
        }
    }
    // A quad shrunk to a point has no inside: it must not catch taps anywhere on screen.
    return !first;
}

// The masks on the way down narrow the clip of everything below them, the object's own
// graphics included. One pass over the object's behaviours: its graphics take the clip once
// all of them, its masks too, have been seen.
void CollectUnder(GameObject& o, std::vector<Graphic*>& out, std::optional<base::Rect> clip) {
    if (!o.activeSelf()) return;
    const size_t first = out.size();
    for (const auto& b : o.behaviours()) {
        if (!b->isActiveAndEnabled()) continue;
        if (auto* g = AsRole<Graphic>(b.get())) out.push_back(g);
        if (auto* mask = AsRole<RectMask>(b.get()))
            clip = clip && !mask->replacesOuter ? Intersect(*clip, mask->ScreenRect())
                                                : mask->ScreenRect();
    }
    for (size_t i = first; i < out.size(); ++i)
        out[i]->clipRect = clip;
    for (const auto& c : o.children())
        CollectUnder(*c, out, clip);
}

// Stops at the first canvas on each branch. A canvas nested in it is collected later as an
// ordinary child, so its own sortingOrder plays no part here.
void CollectCanvases(GameObject& o, std::vector<Canvas*>& out) {
    if (!o.activeSelf()) return;
    if (auto* canvas = o.GetComponent<Canvas>()) {
        out.push_back(canvas);
        return;
    }
    for (const auto& c : o.children())
        CollectCanvases(*c, out);
}

} // namespace

void EventSystem::CollectGraphics(std::vector<Graphic*>& out) const {
    Scene* s = engine_.scene();
    if (!s) return;
    std::vector<Canvas*> canvases;
    for (const auto& root : s->root().children())
        CollectCanvases(*root, canvases);
    // The sort must be stable to keep hierarchy order among equals: orders 1, 0, 1 become 0, then
    // the first 1, then the second.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases)
        CollectUnder(canvas->gameObject(), out, std::nullopt);
}

// Walks the drawing order backwards, so the topmost graphic wins. It blocks what lies behind it
// even if neither it nor its ancestors handle the event.
GameObject* EventSystem::RaycastTop(base::Vec2 screen) const {
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->ShowsAt(screen) &&
            InsideQuad((*it)->transform().WorldCorners(), screen))
            return &(*it)->gameObject();
    return nullptr;
}

void EventSystem::Process(const platform::InputFrame& frame) {
    for (const platform::PointerEvent& e : frame.pointerEvents) {
        switch (e.edge) {
        case platform::PointerEdge::Move:
            Move(e.position);
            break;
        case platform::PointerEdge::Down:
            Down(e.position);
            break;
        case platform::PointerEdge::Up:
            Up(e.position);
            break;
        }
    }
    // During a press the hover is kept until the release is processed.
    if (!frame.pointerPresent && !pressed_) UpdateHover(nullptr);
    // Read after the pointer events, so a field focused in this frame also gets this frame's text.
    if (InputField* field = focus()) {
        if (!field->isActiveAndEnabled())
            SetFocus(nullptr);
        else if (!frame.text.empty() || frame.backspaces > 0)
            field->Type(frame.text, frame.backspaces);
    }
}

void EventSystem::Move(base::Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    UpdateHover(RaycastTop(position));
    if (!pressed_) return;
    if (!dragging_) {
        BeginDragIfPastThreshold();
        // The call above sends the first OnDrag itself when the drag starts; going on would send
        // it twice.
        return;
    }
    Send<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::BeginDragIfPastThreshold() {
    GameObject* target = dragTarget_.Get();
    // Measured from the press position, so many small moves add up to a drag. The delta handed out
    // is still that of the last move alone.
    if (!target || (data_.position - data_.pressPosition).Length() < kDragThreshold) return;
    dragging_ = true;
    data_.dragging = true;
    Send<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // The first move goes out in the same frame as the start.
    Send<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Down(base::Vec2 position) {
    data_ = {};
    data_.position = data_.pressPosition = position;
    GameObject* hit = RaycastTop(position);
    // Hover is updated before the press goes out, so a newly hit object hears the enter before the
    // down.
    UpdateHover(hit);
    pressed_ = true;
    dragging_ = false;
    // The roles may fall to different objects: for a button inside a scrolling list, press and
    // click can go to the button and the drag to the list.
    pressTarget_ = NearestHandler<IPointerDownHandler>(hit);
    clickTarget_ = NearestHandler<IPointerClickHandler>(hit);
    GameObject* drag = NearestHandler<IDragHandler>(hit);
    dragTarget_ = drag ? drag : NearestHandler<IBeginDragHandler>(hit);
    data_.pressed = pressTarget_ ? pressTarget_.Get() : clickTarget_.Get();
    // Only a press whose click target is the focused field's own object keeps the focus.
    if (InputField* field = focus(); field && &field->gameObject() != clickTarget_.Get())
        SetFocus(nullptr);
    Send<IPointerDownHandler>(pressTarget_.Get(),
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Up(base::Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    GameObject* hit = RaycastTop(position);
    Send<IPointerUpHandler>(pressTarget_.Get(),
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Once a drag has begun, the release ends it and no click follows, even over the object that
    // was pressed. Otherwise the release must lead to the same click handler as the press, though
    // it may land on another child of it.
    if (dragging_) {
        Send<IEndDragHandler>(dragTarget_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    } else if (GameObject* click = clickTarget_.Get();
               click && NearestHandler<IPointerClickHandler>(hit) == click) {
        Send<IPointerClickHandler>(click,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    pressed_ = dragging_ = false;
    pressTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
    UpdateHover(hit);
}

// Objects in both the old and the new chain hear nothing: moving between two labels of one button
// leaves the button hovered. Exits go from the innermost object outwards, enters from the
// outermost inwards. The scene root is left out, as it has no parent.
void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o && o->parent(); o = o->parent())
        chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.Get() == o; });
    };
    for (auto& old : hoverChain_)
        if (GameObject* o = old.Get(); o && !contains(chain, o))
            Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* o = it->Get(); o && !contains(hoverChain_, o))
            Send<IPointerEnterHandler>(o,
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    // Replaced only now, because the enter loop still compares against the old chain.
    hoverChain_ = std::move(chain);
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focus();
    // Focusing the same field again leaves the platform's text input alone.
    if (old == field) return;
    focus_ = field;
    if (old) old->focused_ = false;
    if (field) field->focused_ = true;
    if (platform::System* sys = engine_.platform().system) sys->SetTextInput(field != nullptr);
}

InputField* EventSystem::focus() const {
    return focus_.Get();
}

// Forgets the press, drag, hover and focus without sending up, end-drag or exit events.
void EventSystem::Reset() {
    pressed_ = dragging_ = false;
    pressTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
    hoverChain_.clear();
    focus_.Reset();
}

} // namespace engine
