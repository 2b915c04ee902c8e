#pragma once

#include "engine/node.hpp"
#include "foundation/singleton.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

class Image;
class MenuAddResourcesPopup;
class Text;

/// A chip picture and the anchored position that it rises to.
struct CountUpChip {
    Vec2 position;
    Ref<Image> image;
};

/// The owner of the upper bar's three chip counters, and of the chests that bring chips to them.
class MenuAddResourcesManager : public Singleton<MenuAddResourcesManager> {
public:
    using ChipType = orvenda::ChipType;

    struct Refs {
        Template<MenuAddResourcesPopup> popupTemplate;
        Ref<Node> redCollectPoint;  ///< Where the chips of each colour fly to.
        Ref<Node> greenCollectPoint;
        Ref<Node> yellowCollectPoint;
        Ref<Text> redChipsText;
        Ref<Text> greenChipsText;
        Ref<Text> yellowChipsText;
    };

    explicit MenuAddResourcesManager(Refs refs) : Singleton{false}, _refs{std::move(refs)} {}

    Text& RedChipsText() const { return *_refs.redChipsText; }
    Text& YellowChipsText() const { return *_refs.yellowChipsText; }
    Text& GreenChipsText() const { return *_refs.greenChipsText; }
    Node& CollectPoint(ChipType chipType) const;

    /// Opens a chest, beneath those that are open already. Its chips are owed from now on, and reach `Account` when the
    /// player opens it.
    void AddPopup(int redAmount, int greenAmount, int yellowAmount);

    void SetRedText(int amount) const;
    void SetYellowText(int amount) const;
    void SetGreenText(int amount) const;
    /// Writes all three counters from `Account`.
    void ShowAccount() const;

    /// Runs a counter's text from one value to another, for a caller that has raised `Account` already. Whatever else
    /// reaches the figure meanwhile is shown on top. The caller starts the routine.
    Routine CountUpChips(int startValue, int endValue, float duration, ChipType chipType);

private:
    void OnCreate() override;
    Text& Counter(ChipType chipType) const;
    void ShowFigure(ChipType chipType) const;

    Refs _refs;
};

}  // namespace orvenda
