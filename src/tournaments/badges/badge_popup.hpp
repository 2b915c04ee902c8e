#pragma once

#include <deque>
#include <vector>

#include "engine/node.hpp"
#include "net/badges_listener.hpp"
#include "tournaments/badges/badge_data.hpp"

namespace orvenda {

class Button;
class ChestController;
class Image;
class Ribbon_Controller;
class Text;

/// Announces one list of badge rewards, and leads to the badges screen, where they are claimed.
class BadgePopup : public Component {
public:
    struct Refs {
        Ref<Text> rewardsCountText;
        Ref<Text> description;
        Ref<Text> workedHardText;
        Ref<Text> buttonText;
        Ref<Text> congratulationsText;
        Ref<Text> badgesText;
        Ref<Ribbon_Controller> ribbon;
        Ref<ChestController> chest;
        Ref<Image> badgeParentImage;
        Ref<Image> shineImage;  ///< Glows behind the badge.
        Ref<Button> okButton;
        Ref<Button> viewAllButton;
        Ref<CanvasGroup> buttonsCanvasGroup;
        Ref<CanvasGroup> canvasGroup;
        /// Clear while the manager's background dims the screen; it takes the background's place when the last pop-up
        /// leads to the claim, and fades away with the pop-up.
        Ref<Image> shadeImage;
    };

    explicit BadgePopup(Refs refs) : _refs{refs} {}

    /// The rewards' chips are owed from now on, so that a total from the server can't bring them a second time.
    void Initialize(std::vector<BadgeRewardData> rewards);
    void Show() const;
    /// Fades it out, destroys it, and shows the next.
    void Hide() const;
    void GetReward();
    /// The same, and asks for the badges screen once more a while later.
    void ViewAll();

    /// How many of them are badges, and not the overall level.
    static int GetRewardsCount(const std::vector<BadgeRewardData>& rewards);

private:
    void OnCreate() override;
    void LeadToClaim();

    Refs _refs;
    std::vector<BadgeRewardData> _rewardsData;
};

/// Makes a pop-up of each reward list, over a dimmed background. The pop-ups are its node's only children.
class BadgePopupManager : public Component, public BadgeRewardsListener {
public:
    struct Refs {
        Template<BadgePopup> popupTemplate;
        Ref<Image> backgroundImage;
    };

    static inline Handle<BadgePopupManager> instance;

    explicit BadgePopupManager(Refs refs) : _refs{std::move(refs)} {}

    /// A list in which no entry has both an id and a level makes none, and nor does one that only raises the overall
    /// level, which goes to the badges screen at once. Throws if any other is not a list of objects.
    void ParseRewards(const JsonNode& rewards) override;
    /// Dims the background and shows the next pop-up, if one waits.
    void ShowPopup();
    void Dequeue();
    void ToggleBackground(bool active) const;
    /// Puts out the background at once and gives its dimming to `shade`, which goes with a pop-up that is fading away.
    void HandBackgroundTo(Image& shade) const;
    /// Takes over the dimming of a pop-up that goes, for one that may follow it within `holdTime`; without one, the
    /// background then fades away, and meanwhile lets the screen beneath be used. A background that is up already stays
    /// as it is.
    void HoldBackground(float alpha, float holdTime) const;

private:
    void OnCreate() override { instance = this; }

    Refs _refs;
    std::deque<BadgePopup*> _badgePopups;
};

}  // namespace orvenda
