#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "engine/ui/text.hpp"
#include "net/table_events.hpp"
#include "table/contract.hpp"
#include "table/username.hpp"

namespace orvenda {

class Animation;
class Button;
class ChatCloud;
class EmojiShow;
class TalkingCloud;
class TimeoutCounter;
class UserGift;

/// One of the four seats: who sits there, and what they do in a round. `GameManager` fills and drives it.
class User : public Component {
public:
    enum class Location : std::uint8_t { Right, Left, Top, Bottom };

    /// One of the three ways to frame a picture.
    struct Avatar {
        Ref<Node> gameobject;
        Ref<Image> image;
    };

    /// The level on one side of a coin, the bot's mark on the other.
    struct LevelBadge {
        Ref<Node> circle;
        Ref<Node> levelSign;
        Ref<Node> botSign;
        Ref<Text> text;
        Ref<Image> background;
        Font simpleFont = Font::BodyBold;
        Font vipFont = Font::Title;
    };

    struct Signs {
        Ref<Node> first;
        Ref<Node> contra;
        Ref<Node> recontra;
        Ref<Animation> wave;         ///< Plays `kWaveClip`; a sibling of those two.
        Ref<Node> talkedGameobject;  ///< The contract marker.
        Ref<Node> talkedCircleRect;
        Ref<Node> talkedNumberGameobject;  ///< Shown once the marker has grown.
        Ref<Image> talkedTypeImage;
        PerContract<Sprite> talkTypeSprites;
    };

    /// Points of the cards' layer.
    struct Spots {
        Ref<Node> cardFromPositionTransform;  ///< Where the tricks that it wins go.
        Ref<Node> cardToPositionTransform;
        Ref<Node> cardShowFromPositionTransform;  ///< The way of the cards that it declares.
        Ref<Node> cardShowToPositionTransform;
    };

    struct Social {
        Ref<ChatCloud> chatCloud;
        Ref<EmojiShow> emojiShow;
        Ref<UserGift> userGift;
    };

    struct Refs {
        Location playerLocation = Location::Bottom;
        Ref<Node> avatarContent;  ///< The avatar with all around it. It rests in the middle of its parent.
        Ref<Node> partnerSelectPosition;
        Avatar simpleAvatar;
        Avatar vipAvatar;
        Avatar botAvatar;
        Node* vipRibbon = nullptr;  ///< Optional: only the player's seat has one.
        Ref<Node> loadingCircle;
        LevelBadge levelBadge;
        Ref<Username> username;
        Ref<TimeoutCounter> timeoutCounter;
        Ref<TalkingCloud> talkingCloud;
        Signs signs;
        Spots spots;
        Social social;
        Text* scoreText = nullptr;  ///< Optional: the round's score, which one seat of each team shows.
        Ref<Button> userButton;
        Ref<Button> giftButton;
    };

    static constexpr const char* kWaveClip = "wave";

    explicit User(Refs refs) : _refs{std::move(refs)} {}

    int id = 0;
    int team = 0;
    /// The player has reported this occupant.
    bool Reported = false;
    /// A friend has taken this seat while a partner is being chosen.
    bool IsJoined = false;

    bool IsPlayer() const { return _isPlayer; }
    Node& AvatarSimpleGameobject() const { return *_refs.simpleAvatar.gameobject; }

    // The occupant.

    void setUserInfo(const PlayerRecord& player, bool isPlayer);
    /// Null is no picture.
    void setAvatar(const Sprite& sprite);
    void setVIP(bool isVIP);
    void setLevel(int level);
    /// The turning circle of a seat that waits for somebody; never on the player's own.
    void setLoading(bool active);
    void InitializeUsername(Username::State state, const std::string& name);
    /// A bot takes over, or the human's look returns; never on the player's own seat.
    void SwitchToBot(bool value);
    /// Empties the seat.
    void ResetStates();

    // A round.

    /// Starts the turn timer; `time` is in milliseconds.
    void Timeout(float time);
    void StopTimeout();
    bool IsTimerActive() const;
    /// Says hello, unless the seat has something else to say.
    void Greet();
    void ShowTalk(int cardType);
    /// "Pass", "Contra" and "Recontra" stay until `HideCloud`; any other word hides by itself.
    void ShowTalk(const std::string& talk);
    void HideCloud();
    void PublishAnnounce(const std::vector<std::string>& announces);

    void setFirst(bool value);
    /// Marks the holder of the contract. Throws for a number that is no contract.
    void setTalk(int cardType);
    void setContra();
    void setRecontra();
    void ClearSigns();

    void PlayCard(CardId card);
    void ShowAnnouncementCards(const std::vector<CardId>& cards, float delay);
    void CollectCards();

    /// Counts the round's score up to `score`.
    void UpdateScore(int score);
    void SetScore(int score);

    // Among people.

    void ChatDialogue(int dialogueId);
    void ShowEmoji(int index);
    /// `from` is a world position.
    void ReceiveGift(int giftId, Vec2 from);
    /// No gifts are sent during the bidding.
    void ToggleBazarState(bool active) { SetGiftButtonInteractable(!active); }
    /// Takes effect a second later.
    void SetGiftButtonInteractable(bool interactable);

    // Choosing a partner at a friends' table.

    void InitializeForPartnerSelect(bool move);
    void DeInitializePartnerSelect();
    /// Takes the avatar to a world position.
    void Move(Vec2 destination);
    Vec2 InitialPosition() const;

private:
    void OnCreate() override;
    void OnUserButton();
    void OnGiftButton() const;

    void ShowAvatar();
    void ColourLevel();
    void TurnBotSign(bool active);
    void Stamp(Node& sign);
    void ShowScore(int score);
    Routine CountScoreUp(int score);

    Refs _refs;
    bool _isPlayer = _refs.playerLocation == Location::Bottom;
    bool _isBot = false;
    bool _isVIP = false;
    std::string _username;
    int _level = 0;  ///< 0 while the seat is empty.
    int _total = 0;
    float _rate = 0;
    std::map<std::string, int> _badgeLevelsDictionary;
    int _shownScore = 0;
    RoutineHandle _scoreCount;
};

}  // namespace orvenda
