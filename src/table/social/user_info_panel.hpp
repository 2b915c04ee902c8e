#pragma once

#include <map>
#include <string>

#include "engine/component.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Animation;
class BadgeUserInfo;
class Button;
class Image;
class ScrollerFocus;
class Slider;
class Text;

/// A player's profile, which slides in from the left over lobby and table alike. The player's own has their id,
/// experience, VIP days and the way to another name; that of somebody else at the table has a button to report them.
class UserInfoPanel : public Component {
public:
    static constexpr const char* kCardsClip = "cards";
    /// The panel's anchored x while it is hidden; it is shown at 0.
    static constexpr float kHiddenX = -808.9F;

    /// What is shown of anybody.
    struct Profile {
        int userId = 0;
        std::string name;
        int level = 0;
        int total = 0;   ///< Games played.
        float rate = 0;  ///< The share of them won, from 0 to 1.
        Sprite avatar;
        bool isVIP = false;
        std::map<std::string, int> badgeLevels;
    };

    /// The pieces that there are two of: one plain, one for a VIP.
    struct Look {
        Ref<Node> avatarGameobject;
        Ref<Image> avatarImage;
        Ref<Text> levelText;
        Ref<Slider> experienceSlider;
        Color color;  ///< Of the player's own name and id.
    };

    struct Refs {
        Ref<Node> panelRect;
        Ref<Image> backdropImage;
        Ref<Button> backdropButton;
        Color menuFadeColor;   ///< The backdrop's while the panel is shown,
        Color menuFadeColor2;  ///< and while it is hidden.
        Ref<Button> closeButton;

        Look simple;
        Look vip;
        Ref<Text> nameText;
        Ref<Node> userIdGameobject;  ///< Holds the next two.
        Ref<Text> userIdLabelText;
        Ref<Text> userIdText;
        Ref<Text> vipDaysText;
        Ref<Button> editNameButton;
        Ref<Button> reportButton;
        Ref<Text> reportButtonText;

        Ref<Text> gamesPlayedText;
        Ref<Animation> cardsAnimation;  ///< Its `kCardsClip` also fades that text in.
        Ref<Text> winRateText;
        Ref<Image> winRateImage;
        Ref<Node> crownRect;
        Ref<ScrollerFocus> badgeScroller;
    };

    explicit UserInfoPanel(Refs refs) : _refs{refs} {}

    static inline Handle<UserInfoPanel> instance;

    static void ShowUserPanel(const Profile& user);
    static void ShowPlayerPanel();
    /// Does nothing unless the panel is shown.
    static void Close();

    /// For the items of the badge strip: opens the badges screen at that badge, but not from a table.
    void OnBadgesButton(const BadgeUserInfo* badgeUserInfo);

private:
    void OnCreate() override;

    void SetUserStats(const Profile& profile, bool isOwn);
    void CheckReportButton() const;

    void Show();
    void PlayCards() const;
    void AnimateStats() const;
    void Hide();

    void OnEditNameButton();
    void OnReportButtonClicked() const;

    Refs _refs;
    int _userId = 0;
    float _winRate = 0;
    bool _isShown = false;
};

}  // namespace orvenda
