/*
 * Builds, wakes and tears down a tree of game objects under one root, and keeps the
 * name-to-builder table that scenes are made from. Destruction has two steps: requests collect in
 * a list, and a later flush disables each topmost object, runs its hooks through the subtree and
 * then frees it. Unloading runs the same hooks from the root but leaves freeing the tree to the
 * destructor.
 */
#include "Scene.h"

#include "Behaviour.h"
#include "Engine.h"

#include <algorithm>
#include <map>

namespace engine {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)),
      root_(std::make_unique<GameObject>("", *this, nullptr)) {
    root_->activeSelf_ = false;
}

Scene::~Scene() = default;

GameObject& Scene::CreateRoot(std::string name) {
    return root_->AddChild(std::move(name));
}

GameObject* Scene::Find(std::string_view path) const {
    return root_->Find(path);
}

void Scene::QueueDestroy(GameObject* object) {
    pendingDestroy_.push_back(object);
}

void Scene::FlushDestroyed() {
    // Hooks run below may queue further objects. They land in the emptied list and are handled by
    // another pass, not added to the batch being walked.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Decide before freeing anything: an object under another destroyed one goes with it.
        std::vector<GameObject*> tops;
        for (GameObject* object : batch) {
            bool underDestroyed = false;
            // With both a panel and its button queued, only the panel is kept; freeing it frees
            // the button, whose own pointer would then dangle.
            for (GameObject* p = object->parent_; p; p = p->parent_)
                underDestroyed = underDestroyed || p->destroyRequested_;
            if (!underDestroyed) tops.push_back(object);
        }
        for (GameObject* object : tops) {
            object->SetActive(false);
            DestroyHooks(*object);
            if (object->parent_) object->parent_->RemoveChild(object);
        }
    }
}

void Scene::DestroyHooks(GameObject& object) {
    for (auto& b : object.behaviours_) {
        // The flag makes the hooks run once per behaviour, even if its subtree is walked again.
        if (b->destroyed_) continue;
        b->destroyed_ = true;
        b->EndBindings();
        b->StopAllSequences();
        if (b->awoken_) b->OnDestroy();
    }
    // The size is read again on each turn, so a child added by a hook is visited too.
    for (size_t i = 0; i < object.children_.size(); ++i)
        DestroyHooks(*object.children_[i]);
    std::erase(pendingDestroy_, &object); // freed with this subtree
}

void Scene::Activate() {
    root_->SetActive(true);
}

void Scene::Unload() {
    root_->SetActive(false);
    DestroyHooks(*root_);
    pendingDestroy_.clear();
}

namespace {
std::map<std::string, SceneBuilder>& Builders() {
    // Built on first use, so registrations from other files' static initialisers work in whatever
    // order they run.
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
} // namespace

bool SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
    Builders()[name] = std::move(builder);
    return true;
}

const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Builders())
        names.push_back(entry.first);
    return names;
}

} // namespace engine
