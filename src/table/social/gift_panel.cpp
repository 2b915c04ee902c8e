/*
 * Loads the gift catalogue, lays one tile for each gift that has a picture, and sends and books
 * purchases. GetGifts starts Load, which takes pictures from the cache, downloads the others and
 * lays the tiles once every download has ended. A tap on a tile sends the gift to the stored
 * receiver, and the price is taken off only when onGiftBought comes back. Tiles and purchases both
 * rely on _sortedGifts, which changes together with the tiles.
 */
#include "table/social/gift_panel.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "foundation/orvenda_extensions.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "net/picture_download.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "store/chip_ledger.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda {
namespace {

constexpr float kBalanceFadeTime = 0.5F;

}  // namespace

void GiftItem::Initialize(const GiftData& gift, Sprite preview, std::function<void(int, bool)> onButtonClick) {
    _id = gift.id;
    _refs.picture->sprite = std::move(preview);
    _refs.price->SetNumber(gift.price);
    _refs.vipIcon->SetActive(gift.vip);
    // Drops the listener of an earlier Initialize, or one tap would report two gifts.
    _refs.giftButton->onClick.Disconnect(*this);
    _refs.giftButton->onClick.Connect(
        *this, [click = std::move(onButtonClick), id = gift.id, vip = gift.vip] { click(id, vip); });
}

Sprite GiftItem::GetSprite() const {
    return _refs.picture->sprite;
}

void GiftPanel::OnStart() {
    BottomPanel::OnStart();
    FrontEndManager::onGetGifts.Connect(*this, &GiftPanel::GetGifts);
    FrontEndManager::onGiftBought.Connect(*this, &GiftPanel::OnGiftBought);
}

Routine GiftPanel::show(Action beforeShow, Action afterShow) {
    _refs.balanceText->SetNumber(Account::yellow);
    tween::Fade(*_refs.balanceCanvasGroup, 1, kBalanceFadeTime);
    return BottomPanel::show(std::move(beforeShow), std::move(afterShow));
}

Routine GiftPanel::hide(Action beforeHide, Action afterHide) {
    tween::Fade(*_refs.balanceCanvasGroup, 0, kBalanceFadeTime);
    return BottomPanel::hide(std::move(beforeHide), std::move(afterHide));
}

// The catalogue.

void GiftPanel::GetGifts(const std::string& json) {
    auto gifts = ReadGifts(json);
    if (!gifts) return log::Error("The gift list cannot be read");
    // A newer list replaces a load still running, which could otherwise finish later and lay the
    // old tiles over the new ones. Each load fills a map of its own, so their pictures do not mix.
    _loading.Stop();
    _loading = StartRoutine(Load(std::move(*gifts)));
}

Routine GiftPanel::Load(std::vector<GiftData> gifts) {
    const auto pictures = std::make_shared<Pictures>();  // The downloads may outlast this routine.
    std::vector<Routine> downloads;
    for (const GiftData& gift : gifts) {
        if (auto cached = gift_cache::Load(*Platform().files, gift.name)) {
            pictures->emplace(gift.id, std::move(*cached));
            co_await NextFrame();  // Reading them all in one frame would stall it.
        } else {
            // The turn is the number of downloads queued so far: the first gets 0 and starts at
            // once, the third gets 2 and waits two frames.
            downloads.push_back(Download(gift, pictures, downloads.size()));
        }
    }
    co_await OrvendaExtensions::WaitAll(*this, std::move(downloads));
    // Replaced only now, so during the downloads the old tiles still match the list by which
    // OnGiftBought finds prices.
    _sortedGifts = std::move(gifts);
    LayTiles(std::exchange(*pictures, {}));
}

// Takes the gift and the map by value, as a coroutine that waits must not depend on its caller's
// variables.
Routine GiftPanel::Download(GiftData gift, std::shared_ptr<Pictures> pictures, size_t turn) {
    // A frame apart, so that no frame has many pictures to store.
    for (size_t i = 0; i < turn; ++i) co_await NextFrame();
    PictureReply reply = co_await DownloadPicture(gift.src, gift_cache::kMostSide);
    // A failed download just leaves no entry in the map, and LayTiles then skips the gift.
    if (!reply.picture) {
        log::Error(fmt::format("Gift download failed with error {} {}", gift.name, reply.status));
        co_return;
    }
    gift_cache::Store(*Platform().files, gift.name, *reply.picture);
    pictures->emplace(gift.id, std::move(*reply.picture));
}

void GiftPanel::LayTiles(Pictures pictures) {
    for (const GiftItem* item : _items) item->GetNode().Destroy();
    _items.clear();

    std::vector<GiftData> gifts;
    std::vector<platform::Bitmap> bitmaps;
    for (const GiftData& gift : _sortedGifts) {
        // Extracting lets the bitmap be moved out of the map; the handle is empty for a gift
        // without a picture.
        auto picture = pictures.extract(gift.id);
        if (!picture) continue;
        gifts.push_back(gift);
        bitmaps.push_back(std::move(picture.mapped()));
    }

    Node& strip = *_refs.scrollContainer;
    float width = 0;
    for (const Sprite& sprite : MakeSprites(std::move(bitmaps))) {
        GiftItem& item = Instantiate(_refs.tile, strip);
        // The number of tiles laid so far is the index of the next gift. This holds as long as the
        // sprites come in the order of the bitmaps, which were pushed side by side with their
        // gifts.
        item.Initialize(gifts[_items.size()], sprite, [this](int id, bool isVip) { OnGiftButtonClick(id, isVip); });
        item.GetNode().anchoredPosition = {width, 0};
        _items.push_back(&item);
        width += kTileStep;
    }
    strip.sizeDelta.x = width;
    // A strip 1000 wide in a parent of 400 is shifted by 300, while one that fits stays at 0.
    strip.anchoredPosition.x = std::max(0.0F, width - strip.Parent()->Width()) / 2;  // At its first tile.
    onTilesChanged.Emit();
}

Sprite GiftPanel::GetGiftSprite(int giftId) const {
    if (_items.empty()) return nullptr;
    const auto item = std::ranges::find(_items, giftId, &GiftItem::Id);
    // A gift without a tile, such as one whose download failed, borrows the picture of a random
    // tile.
    return (item != _items.end() ? *item : _items[Random::Int(0, static_cast<int>(_items.size()))])->GetSprite();
}

// Buying.

void GiftPanel::OnGiftButtonClick(int id, bool isVip) const {
    // Closes the sheet in either case, before the VIP notice or the sending.
    GameMenuManager::Instance()->HideGiftPanel();
    if (isVip && !Account::isVIP) return PopUps::VIP_Required();
    FrontEndManager::instance->sendGift(id, _receiverId);
}

void GiftPanel::OnGiftBought(int id) const {
    const auto gift = std::ranges::find(_sortedGifts, id, &GiftData::id);
    if (gift == _sortedGifts.end()) return;
    // A negative price counts as 0, so a purchase can never add to the balance; a price of 30
    // books -30.
    chips::Add(ChipType::Yellow, -std::max(gift->price, 0));
    _refs.balanceText->SetNumber(Account::yellow);
}

}  // namespace orvenda
