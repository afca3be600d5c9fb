/*
 * Keeps a component's own state, its enabled flag, subscriptions and exposed methods, and passes
 * the rest on: activity to the owning object, sequences to the engine's runner. Most calls go
 * through the owner, so they need a behaviour already attached to an object.
 */
#include "Behaviour.h"

#include "Engine.h"
#include "Scene.h"

namespace engine {

Behaviour::~Behaviour() {
    *alive_ = false;
}

Transform& Behaviour::transform() const {
    return owner_->transform();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->RefreshOwn();
}

void Behaviour::Bind(base::Subscription subscription) {
    // Drops ended subscriptions first, so repeated binding does not pile them up.
    std::erase_if(bindings_, [](const base::Subscription& s) { return !s.IsActive(); });
    bindings_.push_back(std::move(subscription));
}

// Each subscription ends as it is destroyed.
void Behaviour::EndBindings() {
    bindings_.clear();
}

SequenceId Behaviour::StartSequence(Sequence sequence) {
    if (!owner_->activeInHierarchy()) {
        Debug::Log("engine: a sequence cannot start on the inactive object " + owner_->Path());
        return {};
    }
    return owner_->scene().engine().sequences().Start(*this, std::move(sequence));
}

void Behaviour::StopSequence(SequenceId id) {
    owner_->scene().engine().sequences().Stop(id);
}

void Behaviour::StopAllSequences() {
    owner_->scene().engine().sequences().StopAllOf(*this);
}

void Behaviour::ExposeMethod(std::string name, std::function<void()> method) {
    // Names are not checked for duplicates; InvokeExposed calls the first one added.
    exposed_.emplace_back(std::move(name), std::move(method));
}

bool Behaviour::InvokeExposed(std::string_view name) {
    for (auto& [n, fn] : exposed_)
        if (n == name) {
            fn();
            return true;
        }
    return false;
}

void Behaviour::RunStart() {
    // Set before Start runs, so code called from Start already sees it as started.
    started_ = true;
    Start();
}

} // namespace engine
