#pragma once

#include "engine/guard.hpp"
#include "engine/handle.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace orvenda {

class Node;

/// A piece of behaviour or appearance on a node.
///
/// A component that needs references declares `struct Refs` of them and a constructor that takes it; a builder then
/// writes `node.Add<Shop>({.buyButton = buy})`. The constructor only stores: the node is not yet known there. A
/// reference it cannot work without is a `Ref`, which the builder must give; an optional one is a plain pointer.
///
/// Once its scene or template is built whole, every component is created, active or not; then the active ones are
/// enabled; each starts before its first frame. An exception in a hook is logged and ends only that call.
class Component : public Tracked {
public:
    Node& GetNode() const { return *_node; }

    /// The component's own switch. Switching it off stops its hooks and its drawing, not its routines.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Created, enabled, and on a node that is active with all its ancestors.
    bool IsRunning() const { return _running; }

    /// Runs `routine` to its first wait. It ends when the node is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lays out what depends on this component, now. Layout groups also do so once a frame.
    virtual void Arrange() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    /// Every `Clock::kFixedStep` seconds.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After this frame's routines and tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application goes to the background (true) or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class Routines;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _listed = false;  ///< Has a place in the frame loop's list.
    bool _hasHostedRoutines = false;
};

}  // namespace orvenda
