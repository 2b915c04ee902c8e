#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "foundation/singleton.hpp"
#include "net/table_events.hpp"
#include "table/card.hpp"
#include "table/contract.hpp"
#include "table/talk_button.hpp"

namespace orvenda {

class AvatarMenu;
class FriendsPopup;
class BottomPanel;
class GiftPanel;
class WaitingForPlayers;

/// Everything around the cards and the seats: the bidding menu, the declaration offer, the last trick, the scores, the
/// room's logo and the panels that slide in. It decides nothing about the game.
class GameMenuManager : public Singleton<GameMenuManager> {
public:
    static constexpr float kSettingsWidth = 416;
    /// The anchored x at which the player's contract marker rests.
    static constexpr float kTalkedViewX = -130;

    struct Bidding {
        Ref<Node> talkMenuGameobject;  ///< Holds the contracts and Pass.
        PerContract<TalkButton> cardTypeButtons{};
        Ref<Button> passButton;
        /// Holds the two doubles. They may be said out of turn, so it is shown without the menu too.
        Ref<Node> doublesGameobject;
        TalkButton contraButton;
        TalkButton recontraButton;
        Ref<Node> announcePanelGameobject;
        Ref<Button> announceButton;
        Ref<Button> cancelAnnounceButton;
    };

    /// Two groups of four cards that take turns in a window.
    struct LastTrick {
        struct Group {
            Ref<Node> rect;
            std::array<Ref<Image>, kSeatCount> showCardImages;
            std::array<Ref<Image>, kSeatCount> showCardBackgroundImages;  ///< Mark the card that won.
        };
        Ref<Node> lastCardsRect;
        std::array<Group, 2> groups;
        PerCard<Sprite> cardSprites;
        Sprite cardBackSprite;
    };

    struct Scores {
        Ref<Node> globalScoresRect;
        std::array<Ref<Text>, 2> globalScoreTexts;  ///< The player's team, then the other.
        std::array<Ref<Text>, 2> globalMaxScoreTexts;
        Ref<Node> rightPlayerScoreRect;
        Ref<Node> bottomPlayerScoreRect;
    };

    struct SettingsPanel {
        Ref<Node> settingsButtonRect;
        Ref<Button> settingsButton;
        Ref<Node> settingsDarkMaskRect;
        Ref<Node> settingsRect;
        Ref<Button> leaveLobbyButton;
    };

    /// The player's avatar menu and what makes way for it.
    struct OwnSeat {
        Ref<AvatarMenu> avatarMenu;
        Ref<Node> userLevel;
        Ref<Node> contraView;
        Ref<Node> talkedView;
        Ref<Button> giftButton;  ///< For a gift to oneself.
        Ref<Button> emojiButton;
        Ref<Button> dialogueButton;
        Ref<Button> profileButton;
    };

    /// The bottom sheets.
    struct Social {
        Ref<BottomPanel> emojiPanel;
        Ref<BottomPanel> dialoguePanel;
        Ref<GiftPanel> giftPanel;
    };

    struct FriendsTable {
        Ref<Node> passwordRect;
        Ref<Node> passwordToolTip;
        Ref<Text> passwordToolTipText;
        Ref<Node> selectPartnerText;
        Ref<FriendsPopup> friendsPopup;
    };

    struct Refs {
        Ref<Node> gameRect;  ///< The table with its cards, which moves aside for the panels.
        Bidding bidding;
        LastTrick lastTrick;
        Scores scores;
        SettingsPanel settings;
        OwnSeat ownSeat;
        Social social;
        FriendsTable friends;
        Ref<WaitingForPlayers> waitingForPlayers;
        Ref<Button> leaveYesButton;
        Ref<Image> tableLogoImage;
        std::map<std::string, std::array<Sprite, 2>> logoSprites;  ///< By room type: English, then Bulgarian.
    };

    explicit GameMenuManager(Refs refs) : Singleton{false}, _refs{std::move(refs)} {}

    /// The score that ends a game, by room type.
    std::map<std::string, int> roomScoreEndValues;

    // The bidding and the declarations.

    void OpenTalkMenu(bool active);
    void EnableContraButton(bool active);
    /// Enabling it also marks Contra as said.
    void EnableRecontraButton(bool active);
    void DisableAllTalkMenues();
    /// Blocks both doubles and takes their marks off.
    void ResetTalkMenu();
    /// Frees every contract.
    void NullifyTalkedTypes();
    void OpenAnnouncement(bool active);

    // The last trick.

    /// Both arguments go by the server's seat index.
    void ShowPlayedCards(const std::array<CardId, kSeatCount>& cards, int winCardIndex);
    void ShowCardsBack();

    // The scores and the room.

    void setGlobalScores(const TeamScores& scores, int playerTeam);
    void ResetGlobalScores();
    void SetScoreEnd(const std::string& roomType);
    void SetRoomLogo(const std::string& roomType);

    // The panels.

    /// Slides the whole HUD in or out. In, it also calls off the last game's going out.
    void ShowGameUI(bool active);
    /// Slides the last trick and the round's scores in or out.
    void ShowGameUI2(bool active);
    void EnableWaitingPanel(bool active);
    void ShowSettingsButton();
    void HideSettingsButton();
    /// Opens or closes the settings.
    void onSettingsButton();
    /// Opens or closes the avatar menu.
    void AvatarButtonListener();
    void HideAvatarMenu();
    void ShowPlayerPanel();

    // The bottom sheets, of which one at a time lifts the table.

    void ShowEmojiPanel() { ShowSheet(*_refs.social.emojiPanel); }
    void HideEmojiPanel() const { HideSheet(*_refs.social.emojiPanel); }
    void ShowDialoguePanel() { ShowSheet(*_refs.social.dialoguePanel); }
    void HideDialoguePanel() const { HideSheet(*_refs.social.dialoguePanel); }
    void ShowGiftPanel(int receiverId);
    void HideGiftPanel() const;
    /// The bidding closes them.
    void ToggleBazarState(bool on) const;

    // A friends' table.

    void ShowFriendsPopup();
    void HideFriendsPopup();
    void SetCopyPasswordButtonActive(bool active);
    void ShowPasswordTooltip();
    void HidePasswordToolTip();
    void SetPasswordTooltipText(const std::string& text);
    void SetSelectPartnerTextActive(bool active);

    // The way out.

    void GameEnded(bool win, int myScore, int enemyScore, const GlobalScore& result);
    /// The player has confirmed leaving.
    void LeaveTable();

private:
    void OnCreate() override;
    void SetListeners();
    void SetBiddingListeners();
    void SetSocialListeners();
    void Restart();

    void Talk(int index);
    void Contra();
    void Recontra();
    void ShowDoublesIfOfUse();

    const LastTrick::Group& ExchangeShowCardGroups();

    std::array<BottomPanel*, 3> Sheets() const;
    void ShowSheet(BottomPanel& sheet);
    void HideSheet(BottomPanel& sheet) const;
    void HideSheets() const;
    /// The chat's tabs come and go with the HUD, and what was open for one game does not await the next.
    void ShowSocialUI(bool active) const;

    void ShowAvatarMenu();
    void CanceQueue();
    Routine CloseAfterGame(bool isTraining);

    Refs _refs;
    RoutineHandle _closeAfterGame;
    bool _isSettingsOpened = false;
    size_t _lastShowCard = 0;
};

}  // namespace orvenda
