#pragma once

#include <vector>

#include "engine/node.hpp"

namespace orvenda {

/// Calls the components' hooks at the right times. Only the engine uses it.
class Lifecycle {
public:
    void Enrol(Component& component) { _new.emplace_back(&component); }
    void CreateNew();
    /// Runs `build` with creation held back, so that every reference is set before any hook runs.
    void BuildWhole(const Action& build);
    /// Enables or disables a component if its switches ask for that.
    void Refresh(Component& component);

    /// Starts and lays out what has been enabled but has had no frame yet.
    void StartNew();
    void FixedStep() { Each(&Component::OnFixedStep); }
    void Frame() { Each(&Component::OnFrame); }
    void LateFrame();
    void Pause(bool paused) { Each(&Component::OnPause, paused); }
    void Quit() { Each(&Component::OnQuit); }

    void Doom(Node& node) { _doomed.emplace_back(&node); }
    void DestroyDoomed();
    /// Never call it from inside a hook or a routine.
    static void DestroyNow(Node& node);

private:
    template <class... Args>
    void Each(void (Component::*hook)(Args...), Args... args) {
        // By index: a hook may enable further components, which then get their turn too.
        for (size_t i = 0; i < _running.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Component* component = _running[i].Get();
            if (!component) continue;
            if (!component->_started) Start(*component);
            if (component->_running) Guarded([&] { (component->*hook)(args...); });
        }
    }
    static void Start(Component& component);

    std::vector<Handle<Component>> _new;
    std::vector<Handle<Component>> _running;  ///< Also those that have stopped during this frame.
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Node>> _doomed;
    bool _isBuilding = false;
};

}  // namespace orvenda
