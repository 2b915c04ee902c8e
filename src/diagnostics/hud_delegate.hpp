#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "diagnostics/hud_node.hpp"

namespace orvenda {

class Button;
class Image;
class Text;

/// The diagnostics overlay: three taps on an invisible button open a ring of entries that switch widgets on and off.
/// Outside a development build it deactivates itself. It lasts for the run.
class HUDDelegate : public Component {
public:
    /// The widgets of one entry of the ring.
    struct Entry {
        Ref<Button> button;      ///< On the entry's top node.
        Ref<Image> buttonImage;  ///< Gray while the entry's node is switched on.
        Ref<Image> icon;
        Ref<Text> title;
    };

    struct Refs {
        std::vector<RootNode> rootNodes;  ///< The top level.
        Ref<Button> backButton;           ///< On the menu's centre, which starts inactive.
        Ref<Text> levelTitle;
        std::function<Entry(Node& centre)> entryTemplate;
        Ref<Node> widgetsRoot;
        float nodeRadius = 1;  ///< The ring's radii are the centre's size divided by this.
        Ref<Button> openBtn;
        Ref<Image> openBtnImage;
        std::array<Sprite, 2> openBtnImgs;  ///< Closed and open.
    };

    explicit HUDDelegate(Refs refs) : _refs{std::move(refs)} {}

    static const Handle<HUDDelegate>& Instance() { return _instance; }

    Node& WidgetsRoot() const { return *_refs.widgetsRoot; }
    /// Shows the sub-menu of `node`, one of the entries shown. A tap on the centre leads back.
    void OpenSubMenu(const HUDNode& node);

private:
    /// A level that is shown, or that lies on the way back from it.
    struct Level {
        int prevNodeID = 0;
        std::string title;
        std::vector<RootNode> includedNodes;
    };

    void OnCreate() override;
    void OnOpenButton();
    void Present(bool isPresented);
    void GoBack();
    void BuildLevel(const std::string& title, const std::vector<RootNode>& entries);
    Node& AddEntry(HUDNode& node);
    Node& Centre() const;

    static inline Handle<HUDDelegate> _instance;

    Refs _refs;
    std::map<int, Level> _currentNodeInfo;  ///< By the id of the node that opened the level; 0 is the top.
    int _currentNodeID = 0;
    int _lastNodeIndex = 0;
    std::vector<Node*> _nodes;  ///< The entries shown.
    bool _isInited = false;
    bool _isPresented = false;
    int _openCurrentClicks = 0;
};

}  // namespace orvenda
