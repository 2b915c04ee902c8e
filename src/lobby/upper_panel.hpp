#pragma once

#include "foundation/singleton.hpp"

namespace orvenda {

class Image;
class Slider;
class Text;

/// The bar along the top of the lobby: where rewards fly to, how it visits the table when a game ends, and how it shows
/// experience. The lobby writes its figures.
class UpperPanel : public Singleton<UpperPanel> {
public:
    struct Refs {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> canvasGroup;
        Ref<Node> redChipsRectTransform;
        Ref<Node> yellowChipsRectTransform;
        Ref<Node> greenChipsRectTransform;
        Ref<Node> xpFillbarRectTransform;
        Ref<Image> line;  ///< Sets the bar off from the lobby.
        Ref<Slider> xpSliderRegular;
        Ref<Slider> xpSliderVip;
        Ref<Text> levelTextRegular;
        Ref<Text> levelTextVip;
    };

    explicit UpperPanel(Refs refs) : Singleton{false}, _refs{refs} {}

    Node& RedChipsRectTransform() const { return *_refs.redChipsRectTransform; }
    Node& YellowChipsRectTransform() const { return *_refs.yellowChipsRectTransform; }
    Node& GreenChipsRectTransform() const { return *_refs.greenChipsRectTransform; }
    Node& XpFillbarRectTransform() const { return *_refs.xpFillbarRectTransform; }

    /// Switches the bar's pointer input.
    void SetGraphicRaycasterEnabled(bool enabled) const;
    /// Switches its drawing.
    void SetCanvasEnabled(bool enabled) const;

    /// Fades it in over the table, where it takes no input.
    void Show() const;
    /// Fades it out, and leaves its canvas off.
    void Hide();
    /// Shows it as the lobby needs it, whatever the table has left it doing.
    void ReturnToLobby() const;

    /// Writes `Account`'s level into both looks.
    void ShowLevel() const;
    /// Sets both experience bars from `Account`, in place of any gain that is being shown.
    void ShowExperience() const;
    /// Adds experience to `Account` and to the bar, with at most one level-up. `edge` is where the level ends
    /// afterwards.
    void SmoothAddXp(int xp, int edge);
    /// Raises the level by one; `overload` is how full the bar is then.
    void LevelUp(float overload) const;

private:
    void Rest() const;

    Refs _refs;
};

}  // namespace orvenda
