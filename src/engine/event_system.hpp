#pragma once

#include <memory>

#include "engine/geometry.hpp"
#include "engine/handle.hpp"

namespace orvenda {

namespace platform {
struct KeyInput;
struct PointerInput;
struct TextInput;
struct WheelInput;
}  // namespace platform

class Component;
class Node;

/// A component that can have the keyboard.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnKey(const platform::KeyInput& key) = 0;
    virtual void OnText(const platform::TextInput& text) = 0;
    virtual void OnFocusLost() = 0;
};

/// Turns the window's input into the events of pointer.hpp. It follows one pointer at a time.
class EventSystem : public Tracked {
public:
    /// The run's one event system.
    static EventSystem& Current();
    EventSystem();
    ~EventSystem() override;

    /// While it is off, or any `InputPause` lives, nothing gets input, and a press under way is released.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    /// With it a new finger takes over from the one that is down; without it further fingers are ignored.
    bool multiTouch = true;

    /// Gives the keyboard to a `KeyboardHandler`, or to nobody. A press outside its node takes it away.
    void SetFocus(Component* component);
    Component* Focus() const;

    /// The node of the topmost surface that stops the pointer at a point of the canvas, or null.
    Node* NodeAt(Vec2 point);

    void Take(const platform::PointerInput& input);
    void Take(const platform::WheelInput& input);
    void Take(const platform::KeyInput& input);
    void Take(const platform::TextInput& input);
    /// Once a frame: things move under a resting pointer too.
    void Update();

private:
    friend class InputPause;
    struct State;
    std::unique_ptr<State> _state;
};

/// Switches input off for as long as it lives, so that a routine which ends early can't leave it off.
class InputPause {
public:
    InputPause();
    ~InputPause();
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    Handle<EventSystem> _events;
};

}  // namespace orvenda
