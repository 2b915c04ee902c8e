/*
 * Fills a strip's slot according to how its index compares with the number of games played, and
 * rescales it whenever the strip reports a scroll. `Status_Scroller::instance` must be set before
 * a slot is created, as the slot connects to it then.
 */
#include "tournaments/item_status.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tournaments/status_scroller.hpp"

namespace orvenda {
namespace {

/// A slot gains in scale for each world unit by which it is nearer to the centre than this.
constexpr float kMaxDistance = 4;
constexpr float kScaleGain = 0.04F;

}  // namespace

void Item_Status::OnCreate() {
    _refs.play_btn->onClick.Connect(*this, [] { Status_Scroller::instance->PlayTheGame(); });
    Status_Scroller::instance->OnScroll.Connect(*this, &Item_Status::Update_Distance);
}

void Item_Status::Reload(int index) {
    const Status_Scroller& strip = *Status_Scroller::instance;
    // With three games played, indexes 0 to 2 are played, 3 is next and shows "4", and later ones
    // show only their number.
    const bool isPlayed = index < strip.PlayedCount();
    const bool isNext = index == strip.PlayedCount();
    const std::string number = std::to_string(index + 1);

    _refs.back->sprite = isNext ? _refs.back_sp_2 : _refs.back_sp_1;
    _refs.text_0->GetNode().SetActive(!isPlayed);
    _refs.text_0->SetText(number);
    _refs.text_0->color = isNext ? _refs.text_0_play : _refs.text_0_normal;
    _refs.play_btn->GetNode().SetActive(isNext);
    // A refilled slot's play button doesn't respond until `Set_Button(true)` is called.
    Set_Button(false);

    _refs.text_parent->SetActive(isPlayed);
    if (!isPlayed) return;
    _refs.text_1->SetText(number);
    _refs.text_2->SetText(strip.Get_Point(index));
    _refs.info_name->SetText("GAME " + number);
}

void Item_Status::Set_Button(bool b) const {
    _refs.play_btn->SetEnabled(b);
}

void Item_Status::Update_Distance(Vec2 center) {
    const float distance = std::abs(GetNode().WorldPosition().x - center.x);
    // At a distance of 1 the scale is 1.12; from 4 outwards the maximum holds it at 1 instead of
    // shrinking it further.
    GetNode().SetScale(1 + kScaleGain * std::max(kMaxDistance - distance, 0.F));
}

}  // namespace orvenda
