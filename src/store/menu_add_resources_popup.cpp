/*
 * Plays one chest from its arrival to its own destruction. SetReward has to come first, because it
 * fixes which colours take part and holds their grants. ShowPanel then brings the chest in, and a
 * tap starts GetReward, which spills the chips, counts them up and ends in ClosePanel. The
 * button's `interactable` flag links the two routines: once it is off, the arrival plays no more
 * clips.
 */
#include "store/menu_add_resources_popup.hpp"

#include <string>

#include "engine/animation.hpp"
#include "engine/particles.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "store/chest_clips.hpp"
#include "store/chip_pile.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda {
namespace {

constexpr float kDimAlpha = 0.7F;
constexpr float kArrivalTime = 0.5F;
constexpr float kRibbonDelay = 0.3F;
constexpr float kRibbonTime = 0.5F;
constexpr float kChestDelay = 0.1F;
constexpr float kShakeDelay = 0.8F;
constexpr float kLingerTime = 1;
constexpr float kCloseTime = 0.3F;

constexpr float kRedLabelY = 55;
constexpr float kGreenLabelY = 195;
constexpr float kYellowLabelY = 325;

}  // namespace

// The order of the shares is also the order in which the piles fly. No share is rewarded until
// SetReward marks it.
MenuAddResourcesPopup::MenuAddResourcesPopup(Refs refs)
    : _refs{refs},
      _shares{{{.type = ChipType::Red, .pile = refs.redChips, .labelY = kRedLabelY},
               {.type = ChipType::Green, .pile = refs.greenChips, .labelY = kGreenLabelY},
               {.type = ChipType::Yellow, .pile = refs.yellowChips, .labelY = kYellowLabelY}}} {}

void MenuAddResourcesPopup::OnCreate() {
    _refs.getRewardButton->onClick.Connect(*this, [this] { StartRoutine(GetReward()); });
    ResetValues();
}

void MenuAddResourcesPopup::ResetValues() {
    // The starting picture is invisible, with a clear dimmer and panel and ribbon at scale 0, so
    // nothing shows before ShowPanel runs.
    _refs.backgroundRawImage->color = kClear;
    _refs.chestPanelRect->SetScale(0);
    _refs.ribbonRect->SetScale(0);
    _refs.getRewardButton->interactable = true;
}

void MenuAddResourcesPopup::SetReward(const ChipAmounts& reward) {
    for (Share& share : _shares) {
        const int amount = reward[share.type];
        share.isRewarded = amount > 0;
        // An amount of 0 or less gets no grant, and its pile neither spills nor flies. With 500
        // red, 0 green and 20 yellow, the labels read "+500" and "+20" and green is passed over.
        if (!share.isRewarded) continue;
        share.grant = chips::Owe(share.type, amount);
        share.pile->Label().SetText("+" + std::to_string(amount));
    }
}

Routine MenuAddResourcesPopup::ShowPanel() {
    // None of these tweens is awaited, so they run together while the routine goes on. The ribbon
    // starts at 0.3 s, before the panel has arrived at 0.5 s; the start clip follows at 0.4 s and
    // the shaking at 1.2 s.
    tween::Fade(*_refs.backgroundRawImage, kDimAlpha, kArrivalTime).Ease(ease::InExpo);
    tween::Scale(*_refs.chestPanelRect, kPanelScale, kArrivalTime).Ease(ease::InExpo);
    tween::RotateBy(*_refs.chestPanelRect, 360, kArrivalTime).Ease(ease::InExpo).OnComplete([this] {
        _refs.starParticleSystem->Play();
    });

    co_await Seconds{kRibbonDelay};
    // Full height but no width, so the ribbon unrolls sideways.
    _refs.ribbonRect->scale = {0, 1};
    tween::Scale(*_refs.ribbonRect, 1.F, kRibbonTime).Ease(ease::OutBack);

    co_await Seconds{kChestDelay};
    PlayUnlessOpened(chest_clip::kStart);
    co_await Seconds{kShakeDelay};
    PlayUnlessOpened(chest_clip::kShake);
}

// A quick player opens the chest before it has finished arriving.
void MenuAddResourcesPopup::PlayUnlessOpened(const char* clip) const {
    if (_refs.getRewardButton->interactable) _refs.chestAnimation->Play(clip);
}

Routine MenuAddResourcesPopup::GetReward() {
    // Must come before the first wait: it keeps a second tap from counting the same grants again,
    // and tells PlayUnlessOpened to leave the blow clip alone.
    _refs.getRewardButton->interactable = false;
    _refs.chestAnimation->Stop();
    _refs.chestAnimation->Play(chest_clip::kBlow);

    co_await Seconds{chest_clip::kBurstTime};
    _refs.chestParticleSystem->Play();
    for (const Share& share : _shares) {
        if (share.isRewarded) share.pile->Spill(share.labelY);
    }

    co_await Seconds{ChipPile::kSpillTime};
    for (const Share& share : _shares) {
        if (!share.isRewarded) continue;
        // The count is started, not awaited, so it runs during the flight. Awaiting the flight
        // makes the colours go one after another.
        chips::CountUp(share.grant, ChipPile::kFlightTime);
        co_await share.pile->FlyTo(&MenuAddResourcesManager::Instance()->CollectPoint(share.type));
    }
    co_await ClosePanel();
}

Routine MenuAddResourcesPopup::ClosePanel() {
    co_await Seconds{kLingerTime};
    tween::Fade(*_refs.backgroundRawImage, 0, kCloseTime).Ease(ease::InExpo);
    // The fade was started just before with the same duration, so waiting for the scale covers
    // both. Destroy stays last, as nothing may use the pop-up after it.
    co_await tween::Scale(*_refs.chestPanelRect, 0.F, kCloseTime).Ease(ease::InBack);
    GetNode().Destroy();
}

}  // namespace orvenda
