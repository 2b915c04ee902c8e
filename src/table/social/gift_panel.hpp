#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"
#include "table/social/gift_catalogue.hpp"
#include "widgets/bottom_panel.hpp"

namespace orvenda {

class Image;
class Text;

/// One tile of the gift panel.
class GiftItem : public Component {
public:
    struct Refs {
        Ref<Button> giftButton;
        Ref<Image> picture;
        Ref<Text> price;
        Ref<Node> vipIcon;
    };

    explicit GiftItem(Refs refs) : _refs{refs} {}

    void Initialize(const GiftData& gift, Sprite preview, std::function<void(int id, bool isVip)> onButtonClick);
    int Id() const { return _id; }
    Sprite GetSprite() const;

private:
    Refs _refs;
    int _id = 0;
};

/// The bottom sheet of gifts, and the keeper of their pictures. Each catalogue from the server replaces the tiles once
/// its pictures are in; a gift whose picture cannot be had gets none. Gold is taken when the server confirms.
class GiftPanel : public BottomPanel {
public:
    static constexpr float kTileStep = 215;

    struct Refs {
        BottomPanel::Refs sheet;
        Ref<Node> scrollContainer;  ///< The strip, whose middle is at its parent's at anchored x 0.
        Template<GiftItem> tile;    ///< Anchored by its left side.
        Ref<CanvasGroup> balanceCanvasGroup;
        Ref<Text> balanceText;
    };

    explicit GiftPanel(Refs refs) : BottomPanel{refs.sheet}, _refs{std::move(refs)} {}

    Signal<> onTilesChanged;

    /// Whom the next purchase is for.
    void SetReceiverId(int receiverId) { _receiverId = receiverId; }
    /// Any tile's picture for an id that has no tile; null while there are no tiles.
    Sprite GetGiftSprite(int giftId) const;

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    using Pictures = std::map<int, platform::Bitmap>;  ///< By gift id.

    void OnStart() override;

    void GetGifts(const std::string& json);
    Routine Load(std::vector<GiftData> gifts);
    static Routine Download(GiftData gift, std::shared_ptr<Pictures> pictures, size_t turn);
    void LayTiles(Pictures pictures);

    void OnGiftButtonClick(int id, bool isVip) const;
    void OnGiftBought(int id) const;

    Refs _refs;
    std::vector<GiftData> _sortedGifts;
    std::vector<GiftItem*> _items;
    RoutineHandle _loading;
    int _receiverId = 0;
};

}  // namespace orvenda
