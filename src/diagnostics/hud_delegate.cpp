/*
 * Runs a ring-shaped menu of debugging nodes that opens after repeated taps on a hidden button.
 * `_currentNodeInfo` holds the levels from the top to the open one, each with its parent's ID, so
 * `OpenSubMenu` adds a level and `GoBack` removes it. Both end in `BuildLevel`, which replaces the
 * entries on screen. The HUD nodes themselves outlive their entries and keep the on or off state
 * that the entries show.
 */
#include "diagnostics/hud_delegate.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orvenda {
namespace {

constexpr int kTopLevel = 0;
constexpr const char* kTopTitle = "Root";
constexpr int kOpenCondition = 3;  // Taps.
constexpr float kNodesLimit = 10;  // More entries than this on one level are scaled down.
constexpr float kFullTurn = 360;
constexpr Color kActiveTint{0.5F, 0.5F, 0.5F, 1};

void Tint(Image& buttonImage, const HUDNode& node) {
    buttonImage.color = node.isActive ? kActiveTint : kWhite;
}

// A button node just acts and keeps no state. Other nodes flip `isActive` first, so `OnToggle`
// gets the new state and the tint already agrees with it.
void Activate(HUDNode& node, Image& buttonImage) {
    if (node.setup.nType == NodeType::Button) {
        node.OnClick();
        return;
    }
    node.isActive = !node.isActive;
    Tint(buttonImage, node);
    node.OnToggle(node.isActive);
}

}  // namespace

void HUDDelegate::OnCreate() {
    if (!Engine::Current().Options().isDevelopmentBuild) GetNode().SetActive(false);
    _instance = this;
    GetNode().SurviveSceneLoads();
    _refs.openBtnImage->color = kClear;
    // The top level is its own parent and is never erased, because `GoBack` stops there.
    _currentNodeInfo[kTopLevel] = {.prevNodeID = kTopLevel, .title = kTopTitle, .includedNodes = _refs.rootNodes};
    _refs.openBtn->onClick.Connect(*this, &HUDDelegate::OnOpenButton);
    _refs.backButton->onClick.Connect(*this, &HUDDelegate::GoBack);
    for (const RootNode& entry : _refs.rootNodes) entry.node->OnToggle(entry.isActiveOnStart);
}

// Two taps do nothing and the third opens the menu. The count stays at the limit or above while it
// is open, so the next tap closes it, and closing starts the count afresh.
void HUDDelegate::OnOpenButton() {
    if (++_openCurrentClicks >= kOpenCondition) Present(!_isPresented);
}

void HUDDelegate::Present(bool isPresented) {
    _isPresented = isPresented;
    _refs.openBtnImage->color = isPresented ? kWhite : kClear;
    _refs.openBtnImage->sprite = _refs.openBtnImgs[isPresented ? 1 : 0];
    Centre().SetActive(isPresented);
    if (!isPresented) {
        _openCurrentClicks = 0;
    } else if (!std::exchange(_isInited, true)) {
        // Built at the first opening only. Closing leaves the levels as they are, so the menu
        // reopens where it was left.
        BuildLevel(kTopTitle, _refs.rootNodes);
    }
}

void HUDDelegate::OpenSubMenu(const HUDNode& node) {
    // The level that is open now becomes the parent, so this must come before `_currentNodeID`
    // changes.
    _currentNodeInfo[node.Id] = {
        .prevNodeID = _currentNodeID, .title = node.GetNode().name, .includedNodes = node.setup.includeNodes};
    _currentNodeID = node.Id;
    BuildLevel(node.setup.title, node.setup.includeNodes);
}

void HUDDelegate::GoBack() {
    if (_currentNodeID == kTopLevel) return;
    const int parentID = _currentNodeInfo.at(_currentNodeID).prevNodeID;
    // Makes the parent current and erases the level just left, in one step. The parent's ID was
    // copied out above, since its record goes with that level.
    _currentNodeInfo.erase(std::exchange(_currentNodeID, parentID));
    const Level& parent = _currentNodeInfo.at(parentID);
    BuildLevel(parent.title, parent.includedNodes);
}

void HUDDelegate::BuildLevel(const std::string& title, const std::vector<RootNode>& entries) {
    for (Node* shown : _nodes) {
        shown->SetActive(false);  // A second tap in this frame must not open the same level again, under itself.
        shown->Destroy();
    }
    _nodes.clear();
    _refs.levelTitle->SetText(title);

    // A float, so that the divisions below keep their fractions. With no entries the loop does not
    // run, and nothing is divided by zero.
    const auto count = static_cast<float>(entries.size());
    const Vec2 radii = Centre().Size() / _refs.nodeRadius;
    for (const RootNode& entry : entries) {
        // `_nodes` grows by one each time round, so its size is the entry's position: four entries
        // stand at 0, 90, 180 and 270 degrees.
        const float degrees = kFullTurn * static_cast<float>(_nodes.size()) / count;
        Node& shown = AddEntry(*entry.node);
        // Up to 10 entries keep their full size; 20 are drawn at half size.
        shown.SetScale(std::min(1.0F, kNodesLimit / count));
        shown.anchoredPosition = Centre().anchoredPosition + radii * Heading(degrees);
        _nodes.push_back(&shown);
    }
    CreateNewComponents();
}

Node& HUDDelegate::AddEntry(HUDNode& node) {
    const Entry entry = _refs.entryTemplate(Centre());
    const bool hasIcon = node.setup.icon != nullptr;
    entry.icon->sprite = node.setup.icon;
    entry.icon->GetNode().SetActive(hasIcon);
    entry.title->SetText(hasIcon ? "" : node.setup.title);
    Tint(*entry.buttonImage, node);
    // A new number each time the node is shown, so `OpenSubMenu` files its level under a key that
    // no earlier entry had.
    node.Id = ++_lastNodeIndex;
    entry.button->onClick.Connect(node, [&node, image = entry.buttonImage] { Activate(node, *image); });

    Node& shown = entry.button->GetNode();
    shown.name = node.GetNode().name;
    return shown;
}

// The back button is the middle of the ring: entries are placed around it, and `Present` shows or
// hides the menu by switching its node.
Node& HUDDelegate::Centre() const {
    return _refs.backButton->GetNode();
}

}  // namespace orvenda
