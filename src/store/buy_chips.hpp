#pragma once

#include <array>
#include <cstdint>

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;

/// The chip store: three tabs of packs with their prices, and the discount on the red ones for as long as it lasts.
class BuyChips final : public Component {
public:
    enum Tab : int { kRedTab, kGoldTab, kVipTab };

    /// A red pack shows one of its three ribbons, each of which holds its own figures.
    struct RedPack {
        Button* button = nullptr;
        Text* price = nullptr;
        Image* background = nullptr;
        Node* ribbon1 = nullptr;
        Text* chips1 = nullptr;
        Node* ribbon2 = nullptr;
        Text* chips2 = nullptr;
        Node* ribbon3 = nullptr;  ///< The discount's.
        Text* chips31 = nullptr;  ///< The usual count.
        Text* chips32 = nullptr;  ///< The multiplied count.
        Text* multiplier = nullptr;
    };

    /// Three packs of one kind, from the smallest.
    struct Shelf {
        std::array<Ref<Button>, 3> buttons;
        std::array<Ref<Text>, 3> prices;
    };

    struct Refs {
        std::array<RedPack, 4> red;
        Shelf gold;
        Shelf goldNotEnough;  ///< On the not-enough-gold pop-up.
        Shelf vip;
        std::array<Sprite, 2> backgroundSprites;  ///< Of a red pack: the normal one and the discount's.

        Ref<Image> imageShine;
        Ref<CanvasGroup> canvasGroupTabs;
        Ref<Image> imageBackground;
        std::array<Ref<Toggle>, 3> tabToggles;
        std::array<Ref<Node>, 3> tabContentGameobjects;
    };

    /// What the red packs hold without a discount.
    static constexpr std::array kChips{13'000, 30'000, 65'000, 150'000};

    explicit BuyChips(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<BuyChips> instance;

    /// Wires the packs' buttons, in place of any earlier wiring.
    static void Init();
    /// Fills the packs, with a multiplier that lasts for `endDate` milliseconds. Does nothing until the purchase
    /// service is initialised.
    static void SetNums(int discount, std::int64_t endDate);
    /// Fades the tabs and the background in, after a moment, or out.
    static void Appear(bool value);
    static void EnableTab(int index);
    /// The local position of the VIP pack that was pressed last.
    static Vec2 GetBoughtVIPPosition() { return instance->_vipBoughtPosition; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PurchaseRedChips(int index) const;
    void PurchaseGoldChips(int index) const;
    void PurchaseVIP(int index);

    void SetRedChips(int discount, std::int64_t endDate);
    void ShowRedChips(int discount);
    void SetVIPPrices() const;
    void SetGoldChipsPrices() const;
    void ToggleSwitched() const;
    Routine StartTimerIE();
    void DiscountEnd();

    Refs _refs;
    int _discount = 1;
    double _discountEnd = 0;  ///< As `Clock::WallMilliseconds` counts.
    RoutineHandle _discountWatch;
    Vec2 _vipBoughtPosition;
};

}  // namespace orvenda
