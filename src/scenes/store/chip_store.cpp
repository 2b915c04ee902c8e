// The chip store: a shelf of packs under three tabs.
#include <fmt/core.h>

#include "lobby/upper_panel.hpp"
#include "localisation/binders/store_binders.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/store/chest.hpp"
#include "scenes/store/pack_tile.hpp"
#include "scenes/store/store_screens.hpp"
#include "store/buy_chips.hpp"
#include "store/chip_pile.hpp"
#include "store/gold_chip_animation.hpp"
#include "store/iap_manager.hpp"
#include "store/offer_with_real_card_animation.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kShelfSize{1780, 690};
constexpr Vec2 kTabSize{420, 92};
constexpr float kRedTileWidth = 404;
// Leaves a gap of 432 - 404 = 28 between red tiles. The four of them span 3 * 432 + 404 = 1700,
// which fits the shelf's 1780; a wider tile or pitch has to keep within that.
constexpr float kRedTilePitch = 432;
constexpr float kWideTileWidth = 520;
// The same sum for a row of three: 2 * 574 + 520 = 1668, with gaps of 54.
constexpr float kWideTilePitch = 574;

/// A shelf's packs while they are being built.
struct ShelfParts {
    std::array<Button*, 3> buttons{};
    std::array<Text*, 3> prices{};
};

// The slots start out null and are filled by the page builders, so this may run only after those
// have been through all three packs.
BuyChips::Shelf Made(const ShelfParts& shelf) {
    return {RefsOf(shelf.buttons), RefsOf(shelf.prices)};
}

/// The store while it is being built.
struct Store {
    LobbyScene& lobby;
    Node& root;
    Node& shelf;
    std::array<BuyChips::RedPack, 4> red;
    ShelfParts gold;
    ShelfParts goldNotEnough;
    ShelfParts vip;
    // Like the pages below, indexed by `BuyChips::Tab` and not by the order in which the tabs are
    // built.
    std::array<Toggle*, 3> tabToggles{};
    std::array<Node*, 3> tabContentGameobjects{};
    BuyChipsTexts texts;
};

/// Gives a tile a second look, with the real cards that come with its pack.
OfferWithRealCardAnimation& AddRealCardOffer(Store& store, const PackTile& tile, std::string id, Text*& playingCards,
                                             Text*& bonus) {
    // Both looks are children of the window, so the one mask serves the tile's own look and the
    // second one.
    tile.window.Add<Mask>();
    // After the price button, which its shipping badge rises past.
    const PackLook offer = BuildPackLook(tile.window, "RealCard", "store/real_card_gift");
    // The tile starts with its own look. Both roots go to the animation below, which needs them to
    // change from one to the other.
    offer.root.SetActive(false);
    // `playingCards` and `bonus` refer to slots in `store.texts`, so this has to happen before the
    // texts are moved into their binder.
    playingCards = &Headline(offer.headline.face);
    playingCards->style.lineSpacing = 0.85F;
    bonus = &GoldTag(offer.tag, kit::Sized(230, 60));
    kit::Artwork(offer.corner.face, "Shipping", place::At(anchor::kBottomRight, {-6, 4}, {170, 104}), "store/shipping");

    // The component goes on the screen's root and not on the tile, so the root ends up with two of
    // them, told apart by `animationId`. The parts come in pairs, one from each look, but the
    // price button is given once, since it belongs to the tile and both looks share it.
    return store.root.Add<OfferWithRealCardAnimation>({.defaultLayoutGameobject = &tile.look.root,
                                                       .ribbonRedRect = &tile.look.headline.rect,
                                                       .ribbonYellowRect = &tile.look.tag,
                                                       .panelImageRect = &tile.look.picture.rect,
                                                       .bonusRect = &tile.look.corner.rect,
                                                       .buyButtonRect = &tile.priceButton.rect,
                                                       .offerLayoutGameobject = &offer.root,
                                                       .offerRibbonRedRect = &offer.headline.rect,
                                                       .offerRibbonYellowRect = &offer.tag,
                                                       .offerImageRect = &offer.picture.rect,
                                                       .offerShippingRect = &offer.corner.rect,
                                                       .animationId = std::move(id)});
}

struct Ribbon {
    Node& root;
    Text* amount;
    Text* tag;
};

/// A red pack's count with a gold tag under it. It hangs from the headline, so that the two are switched as one.
Ribbon BuildRibbon(const PackTile& tile, std::string name, float tagWidth) {
    Node& root = tile.look.headline.face.AddChild(std::move(name));
    // The three ribbons of a pack are built in the same place and all start switched off. Until
    // `BuyChips` turns one on, the headline is a bare band.
    root.SetActive(false);
    return {root, &HeadlineAmount(root, kit::Chip::Red),
            &GoldTag(root, place::Around(anchor::kBottom, {0, -18}, {tagWidth, 60}))};
}

/// Gives the offer of the first pack, which may come with real cards.
OfferWithRealCardAnimation& BuildRedPacks(Store& store, Node& page) {
    // A pointer, because the offer is only made inside the loop. `store.red` has a fixed size of
    // four, so the pass for pack 0 always sets it before it is dereferenced.
    OfferWithRealCardAnimation* offer = nullptr;
    constexpr std::size_t kBestSeller = 1;
    constexpr std::size_t kBestValue = 3;
    for (std::size_t i = 0; i < store.red.size(); ++i) {
        const PackTile tile =
            BuildPackTile(page, fmt::format("Pack{}", i + 1), TilePosition(i, store.red.size(), kRedTilePitch),
                          kRedTileWidth, "store/tile_green", fmt::format("store/pack_red_{}", i + 1));
        const Ribbon plain = BuildRibbon(tile, "Plain", 310);
        const Ribbon featured = BuildRibbon(tile, "Featured", 372);
        const Ribbon discount = BuildRibbon(tile, "Discount", 230);
        // A thin bar, slightly tilted, across the tag's text: on this ribbon the tag shows a count
        // that is struck out (`chips31`), while the headline shows the other one (`chips32`).
        kit::Plate(discount.tag->GetNode(), "Strike", kit::Sized(130, 4), "", kit::kCrimson).GetNode().rotation = 7;

        // The plain tag has a text slot for each pack. The featured tag's slot depends on the
        // pack: pack 1 fills `txt_bestseller`, pack 3 fills `txt_bestvalue`, and packs 0 and 2
        // fill `txt_free2` at their own index, so this loop leaves `txt_free2[1]` and
        // `txt_free2[3]` alone.
        store.texts.txt_free[i] = plain.tag;
        (i == kBestSeller  ? store.texts.txt_bestseller
         : i == kBestValue ? store.texts.txt_bestvalue
                           : store.texts.txt_free2[i]) = featured.tag;
        // The multiplier's seal is a child of the discount ribbon, so it comes and goes with it.
        // As the ribbon hangs from the headline, the offset of -336 is what brings the seal down
        // over the picture.
        store.red[i] = {.button = tile.button,
                        .price = tile.price,
                        .background = tile.background,
                        .ribbon1 = &plain.root,
                        .chips1 = plain.amount,
                        .ribbon2 = &featured.root,
                        .chips2 = featured.amount,
                        .ribbon3 = &discount.root,
                        .chips31 = discount.tag,
                        .chips32 = discount.amount,
                        .multiplier = &Seal(discount.root, place::At(anchor::kBottomRight, {-8, -336}, {150, 150}))};
        if (i == 0) {
            offer = &AddRealCardOffer(store, tile, "chips_offer", store.texts.playingCardsText, store.texts.bonusText);
        }
    }
    return *offer;
}

// Fills two sets of packs in one pass: the tiles of this page, and their twins in the lobby's "not
// enough gold" offer. Both take their amounts from `kGoldInPacks`, so they can't drift apart. The
// lobby must already hold a twin for each entry, as `at(i)` throws otherwise.
void BuildGoldPacks(Store& store, Node& page) {
    for (std::size_t i = 0; i < kGoldInPacks.size(); ++i) {
        const PackTile tile =
            BuildPackTile(page, fmt::format("Pack{}", i + 1), TilePosition(i, kGoldInPacks.size(), kWideTilePitch),
                          kWideTileWidth, "store/tile_blue", fmt::format("store/pack_gold_{}", i + 1));
        // Enlarges the picture from the 360x285 of `BuildPackLook` to suit the wider tile, in
        // nearly the same proportions.
        Rest(tile.look.picture, place::Centre({0, 6}, {408, 323}));
        HeadlineAmount(tile.look.headline.face, kit::Chip::Gold).SetNumber(kGoldInPacks[i]);
        store.gold.buttons[i] = tile.button;
        store.gold.prices[i] = tile.price;

        const LobbyScene::GoldPack& twin = store.lobby.notEnoughGoldPacks.at(i);
        twin.amount->SetNumber(kGoldInPacks[i]);
        store.goldNotEnough.buttons[i] = twin.buy;
        store.goldNotEnough.prices[i] = twin.price;
    }
}

// The flight is a child of the page it is built for, so it is active only while that page is. The
// lobby's `UpperPanel` must already stand under `overlays`, because the chips' goal is taken from
// it here and the result of the search is dereferenced.
void BuildGoldFlight(Store& store, Node& page) {
    Node& flight = kit::Screen(page, "GoldFlight", kit::order::kFlights).root;
    // Gold chips in a tighter fan than the default of 330 by 300. `source` is left at its default,
    // the middle of the flight's node.
    ChipPile& pile =
        BuildChipPile(flight, "Pile", {.chip = kit::Chip::Gold, .spread = {230, 170}, .labelRest = {0, -60}});
    pile.Label().color = Color::Hex(0x8C1517);
    pile.Label().style.outlineColor = kit::kGold;
    const auto* bar = store.lobby.overlays.GetInChildren<UpperPanel>();
    flight.Add<GoldChipAnimation>({.pile = &pile, .collectPointRect = &bar->YellowChipsRectTransform()});
}

/// Gives the offer of the last pack, which may come with real cards.
OfferWithRealCardAnimation& BuildVipPacks(Store& store, Node& page) {
    OfferWithRealCardAnimation* offer = nullptr;
    BuyChipsTexts& texts = store.texts;
    // Pointers to the three text slots, so that the loop can fill week, month and year by index.
    // The order must match that of `BuildVipTile`.
    const std::array periods{&texts.txt_vip_week, &texts.txt_vip_month, &texts.txt_vip_year};
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const auto [tile, period] = BuildVipTile(page, i, kWideTileWidth, kWideTilePitch);
        *periods[i] = period;
        store.vip.buttons[i] = tile.button;
        store.vip.prices[i] = tile.price;
        if (i + 1 == periods.size()) {
            offer = &AddRealCardOffer(store, tile, "vip_offer", texts.vipPlayingCardsText, texts.vipBonusText);
        }
    }
    // VIP packs bring gold chips too, and this is the page that gets the flight.
    BuildGoldFlight(store, page);
    return *offer;
}

CanvasGroup& BuildTabs(Store& store) {
    // The row is 92 high and starts at 4 - 92 = -88, so it stands on top of the shelf and reaches
    // 4 units into it. The background is built later and covers that edge, which makes the tabs
    // look tucked in behind.
    Node& row = kit::Row(store.shelf, "Tabs", place::TopBand(kTabSize.y, 4 - kTabSize.y), 12);
    auto& group = row.Add<ToggleGroup>();
    auto& tabs = row.Add<CanvasGroup>();

    const auto add = [&](BuyChips::Tab index, const std::string& name, std::string_view art) {
        // Must agree with `BuildPage`, which opens the page of the same tab; otherwise the lit tab
        // and the visible page would differ at the start.
        const bool isOpen = index == BuyChips::kRedTab;
        const auto tab = kit::Tab(row, name + "Tab", place::Centre({}, kTabSize), group, isOpen);
        kit::Artwork(tab.face->GetNode(), "Icon", place::At(anchor::kLeft, {22, -4}, {60, 60}), art);
        // The icon ends at 22 + 60 = 82, so the label starts at 88 to clear it.
        tab.label->GetNode().Place(place::Fill({88, 10, 24, 4}));
        store.tabToggles.at(index) = tab.toggle;
        return tab.label;
    };
    store.texts.txt_tab_redChips = add(BuyChips::kRedTab, "Red", "kit/chip_red_small");
    store.texts.txt_tab_goldChips = add(BuyChips::kGoldTab, "Gold", "kit/chip_gold_small");
    // This label has its text set here and no slot in `store.texts`, unlike the other two.
    add(BuyChips::kVipTab, "Vip", "kit/pick_vip")->SetText("VIP");
    return tabs;
}

Node& BuildPage(Store& store, BuyChips::Tab index, std::string name) {
    Node& page = store.shelf.AddChild(std::move(name));
    // One page is active at a time, and the red one is first.
    page.SetActive(index == BuyChips::kRedTab);
    store.tabContentGameobjects.at(index) = &page;
    return page;
}

}  // namespace

// Later siblings lie over earlier ones, so the order here is also the order of the layers: tabs,
// background, shine, then the pages.
ChipStoreParts BuildChipStore(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "BuyChips");
    Store store{lobby, screen.root, screen.body.AddChild("Shelf", place::Centre({0, -56}, kShelfSize))};

    CanvasGroup& tabs = BuildTabs(store);
    Image& background = kit::Panel(store.shelf, "Background", place::Fill(), kit::Material::Walnut);
    Image& shine = kit::Plate(store.shelf, "Shine", place::Fill({-120, -60, -120, -60}), "store/shelf_shine");
    auto& chipsCardOffer = BuildRedPacks(store, BuildPage(store, BuyChips::kRedTab, "RedPacks"));
    BuildGoldPacks(store, BuildPage(store, BuyChips::kGoldTab, "GoldPacks"));
    auto& vipCardOffer = BuildVipPacks(store, BuildPage(store, BuyChips::kVipTab, "VipPacks"));

    // The page and tab builders write into `store.texts` as they go, so the move has to come after
    // all of them, and nothing may read the texts after it.
    screen.root.Add<Localization_BuyChips>(std::move(store.texts));
    // Added once the pages and tabs are complete, as it takes references out of the arrays they
    // fill. The first background sprite is the picture that the red tiles were built with.
    screen.root.Add<BuyChips>({.red = store.red,
                               .gold = Made(store.gold),
                               .goldNotEnough = Made(store.goldNotEnough),
                               .vip = Made(store.vip),
                               .backgroundSprites = {Art("store/tile_green"), Art("store/tile_violet")},
                               .imageShine = shine,
                               .canvasGroupTabs = tabs,
                               .imageBackground = background,
                               .tabToggles = RefsOf(store.tabToggles),
                               .tabContentGameobjects = RefsOf(store.tabContentGameobjects)});
    lobby.overlays.AddChild("IAPManager").Add<IAPManager>();
    return {.root = screen.root, .chipsCardOffer = chipsCardOffer, .vipCardOffer = vipCardOffer};
}

}  // namespace orvenda
