/*
 * Shows a seat's gifts one at a time in a single image, driven by one routine that brings a
 * picture in and then goes on to Rotate. Whatever changes the list calls Stop first, so that two
 * routines never move the image at once. When the panel's tiles change, the show starts again from
 * the first gift of the same list.
 */
#include "table/social/user_gift.hpp"

#include "engine/random.hpp"
#include "engine/ui/image.hpp"
#include "table/social/gift_panel.hpp"

namespace orvenda {
namespace {

constexpr float kFadeTime = 1;
constexpr float kMakeWayTime = 0.5F;
constexpr float kFlightTime = 3;
constexpr float kStayTime = 2;
constexpr float kGapTime = 0.25F;

}  // namespace

void UserGift::OnCreate() {
    RemoveGifts();
    // A resumed game can seat its players before the pictures are in.
    _refs.giftPanel->onTilesChanged.Connect(*this, [this] { SetGifts(_giftList); });
}

// Taken by value, because the signal's handler passes _giftList itself, which is then assigned
// from the copy.
void UserGift::SetGifts(std::vector<int> gifts) {
    Stop();
    _refs.giftImage->color = kWhite.WithAlpha(0);
    _refs.giftImage->GetNode().anchoredPosition = {};
    _giftList = std::move(gifts);
    _giftNow = 0;
    if (!_giftList.empty()) StartRoutine(Appear());
}

void UserGift::ReceiveGift(int giftId, Vec2 from) {
    Stop();
    // The size before the push is the new gift's index: with two gifts in the list, the third gets
    // 2.
    _giftNow = _giftList.size();
    _giftList.push_back(giftId);
    StartRoutine(FlyIn(from));
}

void UserGift::Stop() {
    StopAllRoutines();
    // Fades run on the image and flights on its node, so each needs its own kill.
    tween::Kill(*_refs.giftImage);
    tween::Kill(_refs.giftImage->GetNode());
}

// Needs a list that is not empty. A null picture switches the image off, and the next one found
// switches it on again.
void UserGift::ShowPicture() const {
    Image& image = *_refs.giftImage;
    image.sprite = _refs.giftPanel->GetGiftSprite(_giftList[_giftNow]);
    image.SetEnabled(image.sprite != nullptr);
}

Routine UserGift::Appear() {
    ShowPicture();
    co_await tween::Fade(*_refs.giftImage, 1, kFadeTime);
    co_await Rotate();
}

Routine UserGift::FlyIn(Vec2 from) {
    Image& image = *_refs.giftImage;
    // The old picture fades out where it is, even in mid-flight; only then are picture and
    // position changed.
    co_await tween::Fade(image, 0, kMakeWayTime);
    ShowPicture();
    image.color = kWhite;
    image.GetNode().SetWorldPosition(from);
    const Vec2 rest;
    co_await tween::AnchoredPosition(image.GetNode(), rest, kFlightTime).Ease(ease::OutExpo);
    co_await Rotate();
}

Routine UserGift::Rotate() {
    // A single gift ends the loop at once and simply stays.
    while (_giftList.size() > 1) {
        co_await tween::Fade(*_refs.giftImage, 0, kFadeTime).Delay(kStayTime);
        // The step starts at 1, as 0 would repeat the gift. With three gifts, a step of 2 from
        // index 2 leads to 4 % 3 = 1.
        _giftNow = (_giftNow + Random::Int(1, static_cast<int>(_giftList.size()))) % _giftList.size();
        ShowPicture();
        co_await tween::Fade(*_refs.giftImage, 1, kFadeTime).Delay(kGapTime);
    }
}

}  // namespace orvenda
