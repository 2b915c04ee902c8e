/*
 * Finds nodes by path, judges what is visible from a freshly collected view of the stage, and
 * feeds pointer, wheel, text and key events to the current event system. Taps and drags on a path
 * first look for a point where hit testing reaches the node, and throw with a reason if there is
 * none. Touch only delivers an event; the actions built on it run frames, so that the scene has
 * responded by the next look.
 */
#include "driver/player.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/event_system.hpp"
#include "engine/scenes.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"
#include "engine/view_list.hpp"

namespace orvenda::driver {
namespace {

using Phase = platform::PointerInput::Phase;

// Matches the last part against the node and the rest, recursively, against any ancestor. "A/C"
// thus names a C inside a B inside an A. If one ancestor fits a middle part but not what stands
// before it, the search goes on further up.
bool IsNamedBy(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (node.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (IsNamedBy(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// Canvas space has its origin in the middle: a canvas of 200 by 100 runs from (-100, -50) to (100,
// 50).
Rect WholeCanvas() {
    return {Camera::CanvasSize() / -2, Camera::CanvasSize() / 2};
}

ViewList Look() {
    ViewList view;
    view.Collect(Scenes::Current().Stage());
    return view;
}

std::vector<const Graphic*> GraphicsSeenIn(const Node& node) {
    std::vector<const Graphic*> seen;
    if (!node.IsActiveInHierarchy()) return seen;
    const ViewList view = Look();
    for (const ViewList::Item& item : view.Items()) {
        if (!item.surface->GetNode().IsWithin(node)) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(item.surface);
        // Fully transparent graphics and those wholly outside the canvas do not count. Being
        // covered is not checked here; that is left to PointOn.
        if (graphic && graphic->color.a > 0 && item.toCanvas.Bounds(item.rect).Overlaps(WholeCanvas())) {
            seen.push_back(graphic);
        }
    }
    return seen;
}

bool RefusesInput(const Node& node) {
    const auto* control = node.Get<Control>();
    return control && !control->IsInteractable();
}

// The first three checks are the ones on which PointOn gives up at once. Past them every probed
// point has failed, and what lies at the centre is named as the likeliest culprit.
std::string WhyOutOfReach(const Node& node) {
    if (!node.IsActiveInHierarchy()) return "is inactive";
    if (!EventSystem::Current().IsEnabled()) return "gets no input, which is switched off";
    if (RefusesInput(node)) return "is not interactable";
    const Node* top = EventSystem::Current().NodeAt(node.CanvasBounds().Centre());
    return fmt::format("is {}; a tap there lands on {}", Player::Sees(node) ? "seen" : "hidden",
                       top ? top->Path() : "nothing");
}

[[noreturn]] void ThrowOutOfReach(const Node& node) {
    throw std::runtime_error{node.Path() + " " + WhyOutOfReach(node)};
}

}  // namespace

std::vector<Node*> Player::FindAll(std::string_view path) {
    std::vector<Node*> found;
    Scenes::Current().Stage().Visit([&](Node& node) {
        if (IsNamedBy(node, path)) found.push_back(&node);
    });
    return found;
}

Node& Player::Find(std::string_view path) {
    const std::vector<Node*> found = FindAll(path);
    if (found.empty()) throw std::runtime_error{fmt::format("There is no {}", path)};
    if (found.size() == 1) return *found.front();
    const auto seen = std::ranges::find_if(found, [](const Node* node) { return Sees(*node); });
    // With none in sight the first is still returned, so that a caller can report why that node is
    // out of reach.
    return seen == found.end() ? *found.front() : **seen;
}

bool Player::Sees(const Node& node) {
    return !GraphicsSeenIn(node).empty();
}

bool Player::Sees(std::string_view path) {
    return std::ranges::any_of(FindAll(path), [](const Node* node) { return Sees(*node); });
}

std::vector<std::string> Player::Texts(std::string_view path) {
    return Texts(path.empty() ? Scenes::Current().Stage() : Find(path));
}

std::vector<std::string> Player::Texts(const Node& node) {
    std::vector<std::string> texts;
    for (const Graphic* graphic : GraphicsSeenIn(node)) {
        if (const auto* text = dynamic_cast<const Text*>(graphic)) texts.push_back(text->GetText());
    }
    return texts;
}

std::string Player::TextOf(std::string_view path) {
    const std::vector<std::string> texts = Texts(path);
    if (texts.empty()) throw std::runtime_error{fmt::format("{} shows no text", path)};
    return texts.front();
}

bool Player::SeesText(std::string_view text) {
    // The whole text must be equal; a part of it is not enough.
    return std::ranges::count(Texts(), text) > 0;
}

// Probes a grid of 7 by 7 points, a row at a time from the middle row, and asks the view which
// surface is on top at each. A hit on the node itself ends the search. A hit on a descendant is
// only remembered, and returned if the node itself is never hit.
std::optional<Vec2> Player::PointOn(const Node& node) {
    if (!node.IsActiveInHierarchy() || !EventSystem::Current().IsEnabled() || RefusesInput(node)) return std::nullopt;
    const ViewList view = Look();
    const Transform toCanvas = node.ToCanvas();
    const Rect rect = node.LocalRect();
    // From the middle outwards, since a part of the node may be covered, as a card is in a fan.
    constexpr std::array kShares{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.06F, 0.94F};
    std::optional<Vec2> onChild;
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = toCanvas(rect.At({x, y}));
            const Surface* surface = WholeCanvas().Contains(point) ? view.SurfaceAt(point) : nullptr;
            if (!surface || !surface->GetNode().IsWithin(node)) continue;
            if (&surface->GetNode() == &node) return point;
            // A descendant that refuses input is passed over, since a tap there would meet a
            // disabled control.
            if (!onChild && !RefusesInput(surface->GetNode())) onChild = point;
        }
    }
    return onChild;
}

bool Player::CanTap(std::string_view path) {
    return std::ranges::any_of(FindAll(path), [](const Node* node) { return PointOn(*node).has_value(); });
}

Vec2 Player::PointOn(std::string_view path) {
    for (const Node* node : FindAll(path)) {
        if (const std::optional<Vec2> point = PointOn(*node)) return *point;
    }
    // Reached when no node of that name can be tapped. Find throws by itself if there is none at
    // all; otherwise the error explains the one it picks.
    ThrowOutOfReach(Find(path));
}

void Player::Tap(std::string_view path) {
    TapAt(PointOn(path));
}

void Player::Tap(const Node& node) {
    const std::optional<Vec2> point = PointOn(node);
    if (!point) ThrowOutOfReach(node);
    TapAt(*point);
}

void Player::TapWhenReady(std::string_view path, double limit) {
    // Running out of time is not an error here: the tap below then throws, and its message says
    // what is in the way.
    std::ignore = _run.WaitUntil([path] { return CanTap(path); }, limit);
    Tap(path);
}

void Player::WaitFor(std::string_view path, double limit) {
    if (!_run.WaitUntil([path] { return Sees(path); }, limit)) {
        throw std::runtime_error{fmt::format("{} was not seen within {} s", path, limit)};
    }
}

void Player::TapAt(Vec2 point) {
    Touch(Phase::Down, point);
    // Both events are delivered before the frame runs, so a tap takes a single frame.
    Touch(Phase::Up, point);
    _run.Frame();
}

void Player::Drag(std::string_view path, Vec2 by, float seconds) {
    DragFrom(PointOn(path), by, seconds);
}

void Player::DragFrom(Vec2 point, Vec2 by, float seconds) {
    // One step for each whole frame that fits: 0.07 s at 0.016 s a frame gives 4 steps, each a
    // quarter of the way. A drag shorter than a frame still makes one move.
    const int steps = std::max(1, static_cast<int>(seconds / _run.frameTime));
    Touch(Phase::Down, point);
    for (int step = 1; step <= steps; ++step) {
        Touch(Phase::Move, point + by * (static_cast<float>(step) / static_cast<float>(steps)));
        _run.Frame();
    }
    // The last step has already reached this point, so letting go adds no movement.
    Touch(Phase::Up, point + by);
    _run.Frame();
}

void Player::Wheel(std::string_view path, Vec2 notches) {
    // A wheel event carries no position, so the pointer has to be over the node before it is sent.
    Touch(Phase::Move, PointOn(path));
    EventSystem::Current().Take(platform::WheelInput{notches.x, notches.y});
    Touch(Phase::Leave, {});
    _run.Frame();
}

void Player::Type(std::string_view text) {
    if (!EventSystem::Current().Focus()) throw std::runtime_error{"No field has the keyboard"};
    EventSystem::Current().Take(platform::TextInput{std::string{text}});
    _run.Frame();
}

void Player::Press(platform::Key key, bool shift) {
    EventSystem::Current().Take(platform::KeyInput{key, shift});
    _run.Frame();
}

void Player::Touch(Phase phase, Vec2 point) {
    // Callers give points in canvas space, while the event system takes pixels of the screen.
    const Vec2 pixel = Camera::CanvasToScreen()(point);
    EventSystem::Current().Take(platform::PointerInput{.phase = phase, .x = pixel.x, .y = pixel.y, .isTouch = true});
}

}  // namespace orvenda::driver
