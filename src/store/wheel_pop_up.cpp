/*
 * Presents the wheel's prize, from the chest's arrival to the closing of the window. OnWheelFinish
 * leads to StartReward, which resets the scene and runs Appear. Clicked announces the prize
 * through OnGetReward and starts GiveChips or GiveDiscount, and both finish in CloseReward. The
 * prize is read from the wheel controller at each of these steps, so the wheel's data must stay
 * the same until it has been given.
 */
#include "store/wheel_pop_up.hpp"

#include "engine/animation.hpp"
#include "engine/particles.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "store/buy_chips.hpp"
#include "store/chest_clips.hpp"
#include "store/chip_pile.hpp"
#include "store/iap_manager.hpp"
#include "store/menu_add_resources_manager.hpp"
#include "store/wheel_controller.hpp"
#include "widgets/ribbon_controller.hpp"

namespace orvenda {
namespace {

constexpr float kDimAlpha = 0.7F;
constexpr float kArrivalTime = 0.5F;
constexpr float kStripDelay = 0.3F;
constexpr float kStripTime = 0.5F;
constexpr float kBannerSpeed = 2;
constexpr float kChestDelay = 0.1F;
constexpr float kShakeDelay = 0.8F;

constexpr float kPrizeY = 325;
constexpr float kBadgeRiseTime = 1.2F;
constexpr float kBadgeShowTime = 1.1F;
constexpr float kBadgeFlightTime = 0.7F;
constexpr float kBadgeSpinDegrees = 1500;

constexpr float kLingerTime = 1;
constexpr float kCloseTime = 0.3F;

}  // namespace

void Wheel_PopUP::OnStart() {
    _refs.getReward->onClick.Connect(*this, &Wheel_PopUP::Clicked);
    Wheel_Controller::OnWheelFinish.Connect(*this, &Wheel_PopUP::StartReward);
}

void Wheel_PopUP::StartReward() {
    Reset();
    StartRoutine(Appear());
}

void Wheel_PopUP::Reset() const {
    _refs.fade->color = kClear;
    _refs.window_rect->SetScale(0);
    _refs.lenta->SetScale(0);
    RewindChest(*_refs.chest_anim);
    _refs.psys_star->Stop();
    for (ChipPile* pile : _refs.chips) pile->Reset();

    Node& badge = *_refs.discount_rect;
    // GiveDiscount leaves the badge at the collect point, turned and shrunk to nothing, so its
    // position, scale and rotation all have to be restored.
    badge.SetActive(false);
    badge.SetLocalPosition({});
    badge.SetScale(1);
    badge.rotation = 0;
    _refs.getReward->interactable = true;
}

Routine Wheel_PopUP::Appear() {
    _refs.fade->SetEnabled(true);
    tween::Fade(*_refs.fade, kDimAlpha, kArrivalTime).Ease(ease::InExpo);
    _refs.window_rect->SetActive(true);
    tween::Scale(*_refs.window_rect, 1.F, kArrivalTime).Ease(ease::InExpo);
    // A full turn ends at the rotation it began with, which is why Reset does not touch the
    // window's rotation.
    tween::RotateBy(*_refs.window_rect, 360, kArrivalTime).Ease(ease::InExpo).OnComplete([this] {
        _refs.psys_star->Play();
    });

    co_await Seconds{kStripDelay};
    // The height is full from the start and only the width grows, so the strip unrolls sideways.
    _refs.lenta->scale = {0, kStripScale};
    tween::Scale(*_refs.lenta, kStripScale, kStripTime).Ease(ease::OutBack);
    _refs.banner->PlayBackward(kBannerSpeed);

    co_await Seconds{kChestDelay};
    _refs.chest_anim->Play(chest_clip::kStart);
    // The shake follows 1.2 seconds after Appear begins: 0.3 for the strip, 0.1 for the chest and
    // 0.8 here.
    co_await Seconds{kShakeDelay};
    _refs.chest_anim->Play(chest_clip::kShake);
}

void Wheel_PopUP::Clicked() {
    // The button stays disabled until the next Reset, so a second tap cannot give the prize again.
    _refs.getReward->interactable = false;
    // Appear may still be waiting, and its shake clip would then cut into the burst. This has to
    // come before the giving routine starts, or it would stop that one too.
    StopAllRoutines();

    const Wheel_Controller& wheel = *_refs.wheel_controller;
    if (const std::optional<ChipType> type = ChipsOf(wheel.Get_Target_Type())) {
        Wheel_Controller::OnGetReward.Emit(wheel.Get_Target_Value_Int());
        StartRoutine(GiveChips(*type));
        return;
    }
    Wheel_Controller::OnGetReward.Emit(0);
    StartRoutine(GiveDiscount());
    IAPManager::instance->InitializePurchasing(wheel.DiscountMultiplier(), wheel.DiscountTimeOut());
    BuyChips::SetNums(wheel.DiscountMultiplier(), wheel.DiscountTimeOut());
}

Routine Wheel_PopUP::BurstChest() {
    _refs.chest_anim->Play(chest_clip::kBlow);
    // Both giving routines await this one, so the prize comes out only after the chest has had its
    // burst time.
    co_await Seconds{chest_clip::kBurstTime};
    _refs.psys_chest->Play();
}

Routine Wheel_PopUP::GiveChips(ChipType type) {
    ChipPile& pile = *_refs.chips.at(static_cast<size_t>(type));
    pile.Label().SetText("+" + _refs.wheel_controller->Get_Target_Value_String());
    co_await BurstChest();
    pile.Spill(kPrizeY);
    co_await Seconds{ChipPile::kSpillTime};
    co_await pile.FlyTo(&MenuAddResourcesManager::Instance()->CollectPoint(type));
    CloseReward();
}

Routine Wheel_PopUP::GiveDiscount() {
    _refs.discount_text->SetText(_refs.wheel_controller->Get_Target_Value_String());
    co_await BurstChest();
    Node& badge = *_refs.discount_rect;
    badge.SetActive(true);
    tween::LocalY(badge, kPrizeY, kBadgeRiseTime).Ease(ease::OutQuart);

    co_await Seconds{kBadgeShowTime};
    // The rise lasts 1.2 seconds but is cut off after 1.1, because its last tenth would compete
    // with the flight for the badge's height.
    tween::Kill(badge);
    tween::WorldPosition(badge, _refs.discount_collect_point->WorldPosition(), kBadgeFlightTime).Ease(ease::OutCubic);
    tween::RotateBy(badge, kBadgeSpinDegrees, kBadgeFlightTime).Ease(ease::OutCubic);
    tween::Scale(badge, 0.F, kBadgeFlightTime).Ease(ease::OutCubic);
    // The flight is not awaited. Close lingers for 1 second first, which covers the flight's 0.7,
    // so the badge arrives before the window shrinks.
    CloseReward();
}

void Wheel_PopUP::CloseReward() {
    // Close runs on its own, so OnEndReward goes out as the closing begins and not when the window
    // has gone.
    StartRoutine(Close());
    Wheel_Controller::OnEndReward.Emit();
}

Routine Wheel_PopUP::Close() {
    co_await Seconds{kLingerTime};
    tween::Fade(*_refs.fade, 0, kCloseTime).Ease(ease::InExpo);
    // The fade takes the same time as this scaling, so one wait covers both before the nodes are
    // switched off.
    co_await tween::Scale(*_refs.window_rect, 0.F, kCloseTime).Ease(ease::InBack);
    _refs.fade->SetEnabled(false);
    _refs.window_rect->SetActive(false);
}

}  // namespace orvenda
