#pragma once

#include <string>

#include "engine/sprite.hpp"
#include "table/contract.hpp"
#include "table/talk_button.hpp"

namespace orvenda {

class CanvasGroup;

/// A seat's speech cloud, which swings in with a word or a bid and swings out again.
class TalkingCloud : public Component {
public:
    struct Refs {
        int id = 0;  ///< Distinct for each seat.
        Ref<Text> talkText;
        Ref<Image> cardTypeImage;
        PerContract<Sprite> cardTypeSprites;
        Ref<Image> cloudShadowImage;
        Ref<Node> cloudParentRect;  ///< Swings about its pivot, and takes the size of what is said.
        Ref<Node> cloudRect;        ///< The body, which fills that with a margin.
        Ref<CanvasGroup> canvasGroup;
        bool isTopPlayer = false;                  ///< Its cloud grows downwards.
        PerContract<TalkButton> cardTypeButton{};  ///< The bidding menu's contracts.
        /// Optional: what rests in the cloud's place, at an anchored x of 0, and steps to its right while it is shown.
        Node* displaced = nullptr;
        float displacedClearance = 0;  ///< How far it steps beyond the end of what is said.
    };

    explicit TalkingCloud(Refs refs) : _refs{std::move(refs)} {}

    /// Says a word, translated if it is one of the table's. Without `autohide` it stays until `HideCloud`.
    void Talk(const std::string& talk, bool autohide);
    /// Shows a bid, and blocks the menu's contracts up to it. Throws for a number that is no contract.
    void Talk(int cardType, bool autohide);
    /// Swings out after a second.
    void HideCloud();
    /// Vanishes at once.
    void Clear();
    bool IsShown() const { return _isShown; }

private:
    void OnCreate() override { Clear(); }
    void showCloud(bool isWord, bool autohide);
    void Displace(float x) const;

    Refs _refs;
    std::string _tweenId = "cloud" + std::to_string(_refs.id);
    std::string _tempTalk;  ///< The word on show; empty for none.
    bool _isCall = false;   ///< That word stays until it is hidden, as the bidding's calls do.
    bool _isShown = false;
};

}  // namespace orvenda
