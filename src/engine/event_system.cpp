/*
 * Routes pointer, wheel, key and text input to handlers on nodes. `Take` turns a pointer position
 * into canvas units, hit-tests it against the stage, and starts, drags or ends the one `Press`
 * held in `State`; handlers are found by walking up from the node that was hit. `Update` redoes
 * the hover chain and drops a focus that has stopped running. Switching input off only marks the
 * press, and the next pointer input or `Update` ends it without a click or a drop.
 */
#include "engine/event_system.hpp"

#include <algorithm>
#include <optional>

#include "engine/graphic.hpp"
#include "engine/pointer.hpp"
#include "engine/run_state.hpp"
#include "engine/scenes.hpp"
#include "engine/view_list.hpp"
#include "platform/window.hpp"

namespace orvenda {
namespace {

/// How far a pressed pointer moves before it drags, in canvas units.
constexpr float kDragThreshold = 16;

template <class Handler>
Handler* AsRunning(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest node at or above `node` that has a running `Handler`.
template <class Handler>
Node* NearestWith(Node* node) {
    const auto handles = [](const auto& component) { return AsRunning<Handler>(component.get()) != nullptr; };
    while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
    return node;
}

// Tells the handlers on the node itself, not on its ancestors; a null node is skipped. The size is
// read again each turn, as a handler may add components.
template <class Handler>
void Send(const Node* node, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (auto* handler = AsRunning<Handler>(node->Components()[i].get()))
            Guarded([&] { (handler->*handle)(event); });
    }
}

/// A pointer that is down, and who hears of it.
struct Press {
    bool isTouch = false;
    std::int64_t finger = 0;
    // Handles, since a node may be destroyed between press and release; `Send` then gets null.
    Handle<Node> pressed, clicked, dragged;
    bool isDragging = false;
    bool isInterrupted = false;

    bool IsBy(const platform::PointerInput& input) const { return isTouch == input.isTouch && finger == input.finger; }
};

}  // namespace

struct EventSystem::State {
    bool IsEnabled() const { return enabled && pauses == 0; }

    // Not released on the spot: whoever switches input off may be handling that very press.
    void Interrupt() {
        if (press) press->isInterrupted = true;
    }

    Node* NodeAt(Vec2 point) {
        view.Collect(Scenes::Current().Stage());
        const Surface* surface = view.SurfaceAt(point);
        return surface ? &surface->GetNode() : nullptr;
    }

    void MoveTo(const platform::PointerInput& input) {
        const Vec2 position = Camera::CanvasToScreen().Inverse()({input.x, input.y});
        event.delta = position - event.position;
        event.position = position;
    }

    void BeginPress(const platform::PointerInput& input, Node* node) {
        event.pressPosition = event.position;
        event.delta = {};
        // Looked up separately, as they may differ: a button can take press and click while the
        // list around it takes the drag. `press` is set before the call so that a handler which
        // switches input off can mark it.
        press = Press{input.isTouch, input.finger, NearestWith<PressHandler>(node), NearestWith<ClickHandler>(node),
                      NearestWith<DragHandler>(node)};
        Send(press->pressed.Get(), &PressHandler::OnPointerDown, event);
    }

    void Drag(Press& held) {
        Node* dragged = held.dragged.Get();
        if (!dragged) return;
        if (!held.isDragging) {
            // Straight-line distance: 10 across and 12 up is about 15.6 and still waits, 12 and 12
            // is about 17 and drags.
            if ((event.position - event.pressPosition).Length() < kDragThreshold) return;
            held.isDragging = true;
            // A drag by another node takes the press over: no click follows, and the pressed node
            // hears its release now. The exchange empties the handle, so `EndPress` doesn't send
            // that again.
            if (held.clicked != dragged) held.clicked = nullptr;
            if (held.pressed != dragged) Send(std::exchange(held.pressed, {}).Get(), &PressHandler::OnPointerUp, event);
            Send(dragged, &DragHandler::OnBeginDrag, event);
        }
        Send(dragged, &DragHandler::OnDrag, event);
    }

    /// `node` is where the pointer is lifted; without one nothing is clicked or dropped on.
    void EndPress(Node* node) {
        if (!press) return;
        // Copied and cleared first, so that a handler called below finds no press to interrupt or
        // end twice.
        const Press ended = *press;
        press.reset();
        // Settled before a handler can change the tree. Two nulls count as equal, but `Send` skips
        // null.
        const bool isClick = ended.clicked == NearestWith<ClickHandler>(node);
        Send(ended.pressed.Get(), &PressHandler::OnPointerUp, event);
        if (isClick) Send(ended.clicked.Get(), &ClickHandler::OnPointerClick, event);
        if (!ended.isDragging) return;
        Send(NearestWith<DropHandler>(node), &DropHandler::OnDrop, event);
        Send(ended.dragged.Get(), &DragHandler::OnEndDrag, event);
    }

    void EndInterruptedPress() {
        if (press && press->isInterrupted) EndPress(nullptr);
    }

    void Hover(Node* node) {
        // Same node as before, or still none. A destroyed first entry reads as null and doesn't
        // match, so its ancestors still hear the exit.
        if (hovered.empty() ? !node : node && hovered.front() == node) return;
        const std::vector<Handle<Node>> before = std::exchange(hovered, {});
        for (Node* above = node; above; above = above->Parent()) hovered.emplace_back(above);
        // Moving between two buttons in one panel sends an exit to the first and an enter to the
        // second; the panel is in both chains and hears nothing.
        const auto tellMissing = [this](const auto& nodes, const auto& from, auto handle) {
            for (const Handle<Node>& each : nodes) {
                const bool isMissing = std::find(from.begin(), from.end(), each.Get()) == from.end();
                if (isMissing) Send(each.Get(), handle, event);
            }
        };
        tellMissing(before, hovered, &HoverHandler::OnPointerExit);
        tellMissing(hovered, before, &HoverHandler::OnPointerEnter);
    }

    bool enabled = true;
    // Counted, so that overlapping pauses can end in any order.
    int pauses = 0;
    ViewList view;
    PointerEvent event;
    bool isInWindow = false;
    std::optional<Press> press;
    std::vector<Handle<Node>> hovered;  ///< The node under the pointer, then its ancestors.
    Handle<Component> focus;
};

EventSystem& EventSystem::Current() {
    return PerRun<EventSystem>();
}

EventSystem::EventSystem() : _state(std::make_unique<State>()) {}
EventSystem::~EventSystem() = default;

void EventSystem::SetEnabled(bool enabled) {
    _state->enabled = enabled;
    if (!enabled) _state->Interrupt();
}

bool EventSystem::IsEnabled() const {
    return _state->IsEnabled();
}

void EventSystem::SetFocus(Component* component) {
    if (_state->focus == component) return;
    // The new focus is in place before the old one is told, so `OnFocusLost` already sees it.
    auto* before = dynamic_cast<KeyboardHandler*>(std::exchange(_state->focus, component).Get());
    if (before) Guarded([before] { before->OnFocusLost(); });
}

Component* EventSystem::Focus() const {
    return _state->focus.Get();
}

Node* EventSystem::NodeAt(Vec2 point) {
    return _state->NodeAt(point);
}

void EventSystem::Take(const platform::PointerInput& input) {
    using Phase = platform::PointerInput::Phase;
    State& state = *_state;
    state.EndInterruptedPress();
    const bool isAnotherPointer = state.press && !state.press->IsBy(input);
    if (isAnotherPointer && !(multiTouch && input.phase == Phase::Down)) return;
    // A press still held here belongs to another finger, or its release never arrived; it ends
    // without a click.
    if (input.phase == Phase::Down) state.EndPress(nullptr);

    // A lifted finger is nowhere, whereas a mouse goes on hovering after its button is released.
    state.isInWindow = input.phase != Phase::Leave && !(input.isTouch && input.phase == Phase::Up);
    // Followed even while input is off, so that the position is right once it is back on.
    if (input.phase != Phase::Leave) state.MoveTo(input);
    if (!IsEnabled()) return;

    if (input.phase == Phase::Down) {
        Node* node = NodeAt(state.event.position);
        if (Focus() && !(node && node->IsWithin(Focus()->GetNode()))) SetFocus(nullptr);
        state.Hover(node);
        // Losing the keyboard may have switched input off, and this press would then never hear its release.
        if (IsEnabled()) state.BeginPress(input, node);
    } else if (input.phase == Phase::Up) {
        state.EndPress(NodeAt(state.event.position));
    } else if (input.phase == Phase::Move && state.press) {
        state.Drag(*state.press);
    }
}

void EventSystem::Take(const platform::WheelInput& input) {
    if (!IsEnabled()) return;
    // A copy, so that the wheel amount doesn't linger in later pointer events.
    PointerEvent event = _state->event;
    event.wheel = {input.x, input.y};
    Send(NearestWith<WheelHandler>(NodeAt(event.position)), &WheelHandler::OnWheel, event);
}

void EventSystem::Take(const platform::KeyInput& input) {
    auto* handler = AsRunning<KeyboardHandler>(Focus());
    if (handler && IsEnabled()) Guarded([&] { handler->OnKey(input); });
}

void EventSystem::Take(const platform::TextInput& input) {
    auto* handler = AsRunning<KeyboardHandler>(Focus());
    if (handler && IsEnabled()) Guarded([&] { handler->OnText(input); });
}

void EventSystem::Update() {
    _state->EndInterruptedPress();
    _state->Hover(IsEnabled() && _state->isInWindow ? NodeAt(_state->event.position) : nullptr);
    if (Focus() && !Focus()->IsRunning()) SetFocus(nullptr);
}

InputPause::InputPause() : _events(&EventSystem::Current()) {
    ++_events->_state->pauses;
    _events->_state->Interrupt();
}

InputPause::~InputPause() {
    // The event system may have gone first, which empties the handle.
    if (const EventSystem* events = _events.Get()) --events->_state->pauses;
}

}  // namespace orvenda
