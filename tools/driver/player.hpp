#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.hpp"
#include "engine/node.hpp"

namespace orvenda::driver {

/// Looks at the screen and works it through real hit testing, as a player does.
///
/// A path such as "Settings/Close" names a node "Close" anywhere below a node "Settings". What a player could not do
/// throws, with the reason: the control is missing, hidden, covered or switched off.
class Player {
public:
    explicit Player(Run& run) : _run(run) {}

    // Looking.

    /// Every node that the path names, seen or not.
    static std::vector<Node*> FindAll(std::string_view path);
    /// The first of them that is seen, or else the first.
    static Node& Find(std::string_view path);
    /// Something at or below the node is drawn in the window, though it may lie under something else.
    static bool Sees(const Node& node);
    static bool Sees(std::string_view path);
    /// The texts drawn at or below the node, in the tree's order; with no path, on the whole screen.
    static std::vector<std::string> Texts(std::string_view path = {});
    static std::vector<std::string> Texts(const Node& node);
    /// The first of them.
    static std::string TextOf(std::string_view path);
    static bool SeesText(std::string_view text);
    /// A point at which a tap would reach the node, if it can be tapped.
    static std::optional<Vec2> PointOn(const Node& node);
    static bool CanTap(std::string_view path);

    // Acting. Each action takes a frame or more.

    void Tap(std::string_view path);
    void Tap(const Node& node);
    /// Waits for a control to become usable, and taps it.
    void TapWhenReady(std::string_view path, double limit = 30);
    /// Waits for a node to be seen.
    void WaitFor(std::string_view path, double limit = 30);
    /// Points are in canvas space.
    void TapAt(Vec2 point);
    void Drag(std::string_view path, Vec2 by, float seconds = 0.3F);
    void DragFrom(Vec2 point, Vec2 by, float seconds = 0.3F);
    void Wheel(std::string_view path, Vec2 notches);
    /// Into the field that has the keyboard.
    void Type(std::string_view text);
    void Press(platform::Key key, bool shift = false);

    /// One event of the finger, without a frame.
    static void Touch(platform::PointerInput::Phase phase, Vec2 point);

private:
    static Vec2 PointOn(std::string_view path);

    Run& _run;
};

}  // namespace orvenda::driver
