/*
 * Keeps the tree of objects and turns changes of activity into behaviour hooks. SetActive,
 * AddChild and Attach all end in RefreshOwn, which compares what each behaviour's state should be
 * with what it was last told and calls the hooks for the difference. Because it works from the
 * difference, it can be run again at any time, even from inside a hook. Destroy only marks and
 * queues the object; RemoveChild is what frees it, with its subtree.
 */
#include "GameObject.h"

#include "Behaviour.h"
#include "Engine.h"
#include "Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent), transform_(*this) {}

// The token turns false first, so holders of a weak copy see the object as gone during the
// teardown. Children are cleared explicitly because member order alone would destroy the
// behaviours before them.
GameObject::~GameObject() {
    *alive_ = false;
    children_.clear();
    behaviours_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Runs even under an inactive ancestor, where the effective state stays off and no OnEnable
    // follows.
    RefreshSubtree();
}

void GameObject::RefreshSubtree() {
    RefreshOwn();
    // Index loop: hooks may add children while we walk.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshSubtree();
}

void GameObject::RefreshOwn() {
    // By index, since a hook may add a behaviour and make the vector reallocate. The reference
    // below stays good because the vector holds pointers.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.destroyed_) continue;
        // Every hook may change activity, so the state is read again before each step.
        if (activeInHierarchy() && !b.awoken_) {
            // Set before the call, so a SetActive made inside Awake cannot run Awake twice;
            // effectiveOn_ below follows the same rule. Awake does not look at enabled_: a
            // disabled behaviour on an active object is awoken but gets no OnEnable.
            b.awoken_ = true;
            b.Awake();
        }
        const bool objectActive = activeInHierarchy();
        const bool want = objectActive && b.enabled_ && b.awoken_;
        if (want && !b.effectiveOn_) {
            b.effectiveOn_ = true;
            if (!b.started_) scene_.engine().NoteStartPending();
            b.OnEnable();
        } else if (!want && b.effectiveOn_) {
            b.effectiveOn_ = false;
            b.OnDisable();
        }
        // Switched off, whether by its own flag or by the object: the bindings go; the
        // sequences go with the object only.
        if (!b.effectiveOn_) b.EndBindings();
        if (!activeInHierarchy()) b.StopAllSequences();
    }
}

GameObject* GameObject::GetChild(int index) const {
    assert(index >= 0 && index < childCount() &&
           "GetChild: index out of range; check childCount()");
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Takes one name per round: "Panel/Button" looks for "Panel", then for "Button" beneath it. An
// empty path gives this object. Inactive children are found, those marked for destruction are not,
// and among equal names only the first is followed.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == head && !c->destroyRequested_) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    // The topmost object's name is left out: "Title" under "Menu" under the root gives
    // "Menu/Title".
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->Path() + "/" + name_;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(std::move(name), scene_, this));
    GameObject& child = *children_.back();
    child.RefreshSubtree();
    return child;
}

void GameObject::Attach(std::unique_ptr<Behaviour> b) {
    // The owner is set only here, after construction, so a component's constructor must not use
    // gameObject(); OnAttach is the first place that can.
    b->owner_ = this;
    Behaviour& added = *b;
    behaviours_.push_back(std::move(b));
    added.OnAttach();
    RefreshOwn();
}

void GameObject::Destroy() {
    // Queues the object once, however often it is called.
    if (destroyRequested_) return;
    destroyRequested_ = true;
    scene_.QueueDestroy(this);
}

void GameObject::RemoveChild(GameObject* child) {
    // The list owns the child, so erasing it destroys the child and everything below it.
    std::erase_if(children_, [child](const auto& c) { return c.get() == child; });
}

} // namespace engine
