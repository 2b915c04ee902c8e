/*
 * Takes components through creation, enabling, starting and destruction, with their hooks run
 * under `Guarded`. `CreateNew` works off those enrolled, `Refresh` lists a component as running
 * and unstarted, `StartNew` starts and arranges it, and `DestroyDoomed` removes the nodes queued
 * by `Doom`. The queues of new, unstarted and doomed are swapped out before they are worked on, so
 * what a hook adds waits for the loop's next turn.
 */
#include "engine/lifecycle.hpp"

#include <utility>

#include "engine/run_state.hpp"

namespace orvenda {

void Lifecycle::CreateNew() {
    while (!_isBuilding && !_new.empty()) {
        const std::vector<Handle<Component>> batch = std::exchange(_new, {});
        for (const auto& component : batch) {
            if (component) Guarded([&] { component->OnCreate(); });
        }
        // Only now, so that a node switched on by one creation does not enable a component ahead of the others'.
        for (const auto& component : batch) {
            if (component) component->_created = true;
        }
        for (const auto& component : batch) {
            if (component) Refresh(*component);
        }
    }
}

void Lifecycle::BuildWhole(const Action& build) {
    _isBuilding = true;
    try {
        build();
    } catch (...) {
        // Left set, it would keep `CreateNew` from doing anything from then on.
        _isBuilding = false;
        throw;
    }
    _isBuilding = false;
    CreateNew();
}

void Lifecycle::Refresh(Component& component) {
    const bool shouldRun = component._created && component._enabled && component._node->IsActiveInHierarchy();
    if (shouldRun == component._running) return;
    component._running = shouldRun;
    if (!shouldRun) return Guarded([&] { component.OnDisable(); });

    // It is still listed if it stopped earlier in this frame; a second entry would get the frame
    // hooks twice.
    if (!std::exchange(component._listed, true)) _running.emplace_back(&component);
    if (!component._started) _unstarted.emplace_back(&component);
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::StartNew() {
    CreateNew();
    while (!_unstarted.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(_unstarted, {});
        // `Each` may have started some already.
        std::erase_if(batch, [](const auto& component) { return !component || component->_started; });
        for (const auto& component : batch) Start(*component);
        for (const auto& component : batch) {
            if (component->_running) Guarded([&] { component->Arrange(); });
        }
        CreateNew();
    }
}

void Lifecycle::LateFrame() {
    Each(&Component::OnLateFrame);
    std::erase_if(_running, [](const Handle<Component>& handle) {
        Component* component = handle.Get();
        // Unlisted here, so that `Refresh` adds it again when it is next enabled.
        if (component) component->_listed = component->_running;
        return !component || !component->_running;
    });
}

void Lifecycle::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Handle<Node>& node : std::exchange(_doomed, {})) {
            // Destroying a parent empties the handles of its doomed children.
            if (node) DestroyNow(*node);
        }
    }
}

void Lifecycle::DestroyNow(Node& node) {
    // First, so that `OnDisable` comes before `OnDestroy`.
    node.SetActive(false);
    std::vector<Component*> components;
    node.Visit([&](Node& member) {
        for (const auto& component : member._components) components.push_back(component.get());
    });
    for (Component* component : components) {
        // A component that was never created gets no `OnDestroy`. Clearing the flag also keeps
        // `Refresh` from enabling it again.
        if (std::exchange(component->_created, false)) Guarded([&] { component->OnDestroy(); });
    }
    // The returned owner is dropped at once, which deletes the branch.
    node.Detach();
}

void Lifecycle::Start(Component& component) {
    if (component._running && !std::exchange(component._started, true)) Guarded([&] { component.OnStart(); });
}

void CreateNewComponents() {
    PerRun<Lifecycle>().CreateNew();
}

}  // namespace orvenda
