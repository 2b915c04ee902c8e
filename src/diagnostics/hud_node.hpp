#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class HUDNode;

/// What a tap on a node's entry does.
enum class NodeType : std::uint8_t {
    Toggle,  ///< Switches the node on or off.
    Button,  ///< Runs `OnClick`.
};

/// A node's place in a level of the menu.
struct RootNode {
    HUDNode* node = nullptr;
    bool isActiveOnStart = false;  ///< Heeded on the top level only.
};

/// How to make a widget, and what to call it.
struct WidgetTemplate {
    std::string name;
    /// Builds the widget on a fresh node, and places that node.
    std::function<void(Node& widget)> build;
};

/// One choice of the diagnostics menu: it opens and closes a widget, or leads to a sub-menu.
class HUDNode : public Component {
public:
    struct Setup {
        NodeType nType = NodeType::Toggle;
        std::string title;                   ///< Shown when there is no icon, and in the centre of the sub-menu.
        Sprite icon;                         ///< May be absent.
        WidgetTemplate widget;               ///< May be absent.
        std::vector<RootNode> includeNodes;  ///< The sub-menu; empty for a leaf.
    };

    explicit HUDNode(Setup nodeSetup) : setup{std::move(nodeSetup)} {}

    const Setup setup;
    int Id = 0;  ///< Given afresh each time the node's level is shown.
    bool isActive = false;

    /// Opens or dismisses the widget.
    virtual void OnToggle(bool isOn);
    /// Opens the sub-menu and the widget, whichever the node has.
    void OnClick();
    void DismissWidget();

private:
    void OpenWidget();

    Handle<Node> _widget;
};

/// On is portrait, off is landscape.
class OrientationNode final : public HUDNode {
public:
    using HUDNode::HUDNode;

    void OnToggle(bool isOn) override;
};

}  // namespace orvenda
