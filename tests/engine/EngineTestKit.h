#pragma once

// Small pieces the engine tests share: a behaviour that writes down the hooks it receives, one
// that runs an action on its button's clicks, and builders for on-screen boxes on a canvas.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

using Trace = std::vector<std::string>;

/// Writes every hook it receives into a trace as "Object.Hook"; Update and FixedUpdate only
/// when asked, so a trace of a few frames stays readable.
class Tracer : public engine::Behaviour {
  public:
    explicit Tracer(Trace& trace, std::string tag = {}) : trace_(trace), tag_(std::move(tag)) {}
    bool traceUpdates = false;
    /// Runs inside the hook of that name, after it is written down.
    std::function<void(const std::string& hook)> onHook;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (traceUpdates) Note("Update");
    }
    void FixedUpdate() override {
        if (traceUpdates) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& hook) {
        trace_.push_back((tag_.empty() ? gameObject().name() : tag_) + "." + hook);
        if (onHook) onHook(hook);
    }
    Trace& trace_;
    std::string tag_;
};

/// Runs an action on every click of the button on its object, wired as a game behaviour
/// wires one: taken when it is switched on, bound to itself.
class ClickAction : public engine::Behaviour {
  public:
    explicit ClickAction(std::function<void()> action) : action_(std::move(action)) {}

  protected:
    void OnEnable() override { Bind(GetComponent<engine::Button>()->onClick().Subscribe(action_)); }

  private:
    std::function<void()> action_;
};

/// A root canvas at the reference size, filling a 1080 x 1920 screen one to one.
inline engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name = "Canvas") {
    engine::GameObject& canvas = scene.CreateRoot(name);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

/// A box with an image (a raycast target) at a canvas position.
inline engine::GameObject& MakeBox(engine::GameObject& parent, const std::string& name,
                                   base::Vec2 position, base::Vec2 size = {200, 200}) {
    engine::GameObject& box = parent.AddChild(name);
    box.transform().SetAnchoredPosition(position);
    box.transform().sizeDelta = size;
    box.AddComponent<engine::Image>();
    return box;
}

} // namespace enginetest
