/*
 * Builds what players use to send emojis, phrases and gifts, and the places at a seat where these
 * appear. BuildSheets puts three sheets below the screen's bottom edge, and BuildChatPanel puts a
 * panel with two tabs beyond the right edge. Both get their emoji and phrase buttons from the same
 * helpers, so names and order agree. The builders lay out the closed state and pass the nodes to
 * the panel components. BuildSeatSocial needs the GiftPanel that BuildSheets makes, so the sheets
 * come before the seats.
 */
#include "scenes/social/table_social.hpp"

#include <fmt/core.h>

#include "localisation/binders/table_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "table/social/chat.hpp"
#include "table/social/chat_panel.hpp"
#include "table/social/gift_panel.hpp"
#include "table/social/seat_chat.hpp"
#include "table/social/user_gift.hpp"

namespace orvenda {
namespace {

// Ids run from 1 to this number, and each needs its picture. The count also has to fit both
// layouts: in the sheet, 16 buttons of 110 with gaps of 4 take 1820 of the tray's 1872; in the
// side panel, four rows of 172 take 688 of the well's 768.
constexpr int kEmojiCount = 16;
// Six phrases of 290 with gaps of 16 take 1820 of the tray's 1872. In the side panel, six of 94
// with gaps of 28 take 704 of the 756 available.
constexpr int kPhraseCount = 6;

constexpr float kChatSheetHeight = 184;
constexpr float kGiftSheetHeight = 432;
constexpr float kTileHeight = 312;
constexpr float kChatPanelWidth = 620;
constexpr Vec2 kTabSize{104, 104};

// Pads the id to two digits: 7 gives "social/emoji_07" and 12 gives "social/emoji_12".
std::string EmojiArt(int id) {
    return fmt::format("social/emoji_{:02}", id);
}

/// Buttons named "Emoji1" and so on.
std::vector<Button*> BuildEmojis(Node& parent, const Placement& size) {
    // Ids start at 1 and the vector at 0, so "Emoji1" is at index 0.
    std::vector<Button*> buttons;
    for (int id = 1; id <= kEmojiCount; ++id) {
        buttons.push_back(kit::ArtButton(parent, fmt::format("Emoji{}", id), size, EmojiArt(id)).button);
    }
    return buttons;
}

/// Buttons named "Phrase1" and so on, which look like the clouds that they make.
std::vector<Button*> BuildPhrases(Node& parent, const Placement& size, float textSize) {
    std::vector<Button*> buttons;
    std::vector<Text*> labels;
    for (int id = 1; id <= kPhraseCount; ++id) {
        const auto phrase = kit::ArtButton(parent, fmt::format("Phrase{}", id), size, "kit/tooltip");
        // The tail's centre is 7 below the button's edge and it is 26 high, so it hangs 20 below
        // the button. Whatever holds the phrases has to leave that much room.
        kit::Plate(phrase.content, "Tail", place::Around(anchor::kBottomLeft, {54, -7}, {44, 26}), "kit/tooltip_tail");
        buttons.push_back(phrase.button);
        labels.push_back(&kit::Label(phrase.content, "Label", place::Fill({16, 6, 16, 6}),
                                     kit::type::kButton.Size(textSize).Inked()));
    }
    // The labels go to the binder in the order of their ids, the same order as the returned
    // buttons. Every call adds a binder to its own parent, so the sheet and the side panel are
    // each served separately.
    parent.Add<Localization_ChatPanel>({.txt_dialogues = std::move(labels)});
    return buttons;
}

// The bottom sheets.

struct SheetParts {
    Node& root;
    Node& container;
    BottomPanel::Refs refs;
};

SheetParts BuildSheet(Node& screen, std::string name, float height) {
    const auto sheet = kit::Screen(screen, std::move(name), kit::order::kTableSheets);
    // A closed sheet is transparent and takes no input. Its backdrop is inactive as well, so that
    // it can't catch taps meant for the table.
    sheet.group->alpha = 0;
    sheet.group->interactable = false;
    Button& backdrop = kit::TapArea(sheet.root.AddChild("Backdrop"));
    backdrop.GetNode().SetActive(false);

    Node& container = sheet.root.AddChild("Sheet", place::BottomBand(height));
    // With the pivot at its top and no offset, the sheet hangs just below the screen's bottom
    // edge. Raising it by its own height brings it fully into view.
    container.pivot = anchor::kTop;
    kit::Shadow(container);
    // The borders at the sides and the bottom lie 40 outside the sheet, and only the top one
    // shows. Taking raycasts keeps a tap between the buttons from reaching the backdrop.
    kit::Panel(container, "Plate", place::Fill({-40, 0, -40, -40}), kit::Material::Walnut).raycastTarget = true;
    return {sheet.root, container, {.canvasGroup = sheet.group, .container = &container, .backdrop = &backdrop}};
}

// Returns the row inside the well, not the well itself, so a caller can shift the items without
// moving the tray.
Node& BuildTray(Node& container, float spacing) {
    Node& well = kit::Panel(container, "Tray", place::Centre({0, -4}, {1872, 148}), kit::Material::Well).GetNode();
    return kit::Row(well, "Items", place::Fill(), spacing);
}

EmojiPanel& BuildEmojiSheet(Node& screen) {
    const SheetParts sheet = BuildSheet(screen, "EmojiSheet", kChatSheetHeight);
    return sheet.root.Add<EmojiPanel>(sheet.refs, BuildEmojis(BuildTray(sheet.container, 4), kit::Sized(110, 110)));
}

DialoguePanel& BuildPhraseSheet(Node& screen) {
    const SheetParts sheet = BuildSheet(screen, "PhraseSheet", kChatSheetHeight);
    Node& tray = BuildTray(sheet.container, 16);
    tray.anchoredPosition.y = 7;  // The tails need room.
    return sheet.root.Add<DialoguePanel>(sheet.refs, BuildPhrases(tray, kit::Sized(290, 96), 34));
}

// Handed to GiftPanel as a function, so the panel makes its tiles itself. A tile is exactly
// kTileStep wide, and its card is inset by 5 on both sides, so tiles placed one step apart show a
// gap of 10.
GiftItem& BuildGiftTile(Node& strip) {
    const auto tile =
        kit::ArtButton(strip, "GiftTile", place::At(anchor::kLeft, {}, {GiftPanel::kTileStep, kTileHeight}), {});
    Node& card = kit::Panel(tile.content, "Card", place::Fill({5, 0, 5, 0}), kit::Material::Felt).GetNode();
    kit::Glow(card, place::Around(anchor::kTop, {0, -104}, {200, 200}), kit::kGold.WithAlpha(0.3F));
    auto& picture = card.AddChild("Picture", place::At(anchor::kTop, {0, -12}, {185, 185})).Add<Image>();
    picture.preserveAspect = true;
    const auto price =
        kit::ChipAmount(card, "Price", place::BottomBand(48, 74), kit::Chip::Gold, kit::type::kNumber.Size(34));

    // This only looks like a button. The whole tile is the one that takes the tap, and
    // `giftButton` refers to it.
    Image& buy = kit::Plate(card, "Buy", place::BottomBand(58, 14, 18), "kit/button_positive");
    buy.sliceScale = 0.6F;
    Text& label = kit::Label(buy.GetNode(), "Label", place::Fill({8, 0, 8, 6}), kit::type::kButton.Size(30).OneLine());
    // The caption is created along with its tile, so each tile brings its own binder. The sheet's
    // title has a separate one.
    tile.root.Add<Localization_GiftPanel>({.txt_gifts_buy = {&label}});

    Image& vip = kit::Plate(card, "Vip", place::At(anchor::kTopLeft, {10, -12}, {81, 30}), "table/vip_tag");
    return tile.root.Add<GiftItem>(
        {.giftButton = tile.button, .picture = &picture, .price = price.amount, .vipIcon = &vip.GetNode()});
}

GiftPanel& BuildGiftSheet(Node& screen) {
    const SheetParts sheet = BuildSheet(screen, "GiftSheet", kGiftSheetHeight);
    Node& header = sheet.container.AddChild("Header", place::At(anchor::kTop, {0, -16}, {1710, 76}));
    Text& title = kit::Label(header, "Title", kit::Sized(400, 76), kit::type::kTitle.Size(54).OneLine());
    for (const int side : {-1, 1}) kit::Divider(header, place::Centre({side * 390, 0}, {360, 28}));
    sheet.root.Add<Localization_GiftPanel>({.txt_title = &title});
    const auto balance = kit::ChipPill(header, "Balance", place::At(anchor::kRight, {}, {230, 60}), kit::Chip::Gold);

    // The strip is 336 high, 24 more than a tile, which leaves 12 above and below.
    const auto strip =
        kit::Scroller(sheet.container, "Gifts", place::BottomBand(kTileHeight + 24, 6, 24), Axis::Horizontal);
    strip.content.Place({.anchorMin = anchor::kBottom, .anchorMax = anchor::kTop});
    return sheet.root.Add<GiftPanel>({.sheet = sheet.refs,
                                      .scrollContainer = &strip.content,
                                      .tile = BuildGiftTile,
                                      .balanceCanvasGroup = &balance.root.Add<CanvasGroup>(0.0F),
                                      .balanceText = balance.amount});
}

// The side panel.

/// A tab's button, without the grid that it opens.
struct TabButton {
    Button* button;
    Node& darkMask;
};

/// The tab starts tucked under the panel.
TabButton BuildTab(Node& panel, std::string name, float y, std::string_view icon) {
    // The pivot is the tab's right edge, and 104 from the panel's left edge puts the tab at 0 to
    // 104, wholly inside the panel. At x = 0 it would stand fully outside.
    const Placement at{anchor::kLeft, anchor::kLeft, anchor::kRight, {kTabSize.x, y}, kTabSize};
    const auto tab = kit::ArtButton(panel, std::move(name), at, {});
    // The plate runs 44 past the tab's right side, so that no gap opens between the tab and the
    // panel when it slides out.
    kit::Panel(tab.content, "Plate", place::Fill({0, 0, -44, 0}), kit::Material::Walnut);
    Image& mask = kit::Plate(tab.content.AddChild("MaskRoom", place::Fill({16, 13, 10, 13})), "Mask", {}, "kit/disc",
                             kBlack.WithAlpha(0.6F));
    kit::Icon(tab.content, "Icon", place::Centre({3, 0}, {54, 54}), icon, kit::kGold);
    return {tab.button, mask.GetNode()};
}

// The seats.

ChatCloud& BuildChatCloud(Node& occupant, User::Location location) {
    // Clear of the cloud that bids, of the bidding menu and of the fan.
    constexpr Vec2 kByLocation[] = {{-104, 124}, {104, 124}, {148, -130}, {124, 96}};
    // The location is used directly as the index, so the table needs one entry for each value of
    // User::Location, in the order of the enum.
    const Vec2 position = kByLocation[static_cast<size_t>(location)];
    const float side = position.x < 0 ? -1 : 1;
    // The cloud's pivot is where its tail is, on the side facing the seat. For {-104, 124} that is
    // the right edge: the cloud spans -424 to -104, and the tail sits 7 beyond it, turned by 90.
    // For {148, -130} it is the left edge, and everything is mirrored. Scaling the cloud makes it
    // grow out of the tail.
    const Vec2 tail{position.x < 0 ? 1 : 0, 0.34F};

    Node& cloud =
        occupant.AddChild("ChatCloud", {.pivot = tail, .anchoredPosition = position, .sizeDelta = {320, 100}});
    // A canvas of its own lifts the cloud to the order of the table talk, whatever its place among
    // the seat's children.
    cloud.Add<Canvas>(kit::order::kTableTalk);
    kit::Plate(cloud, "Shadow", place::Fill({-14, -8, -18, -24}), "table/cloud_shadow");
    kit::Panel(cloud, "Paper", place::Fill(), kit::Material::Tooltip);
    kit::Plate(cloud, "Tail", place::Around(tail, {side * -7, 0}, {44, 26}), "kit/tooltip_tail").GetNode().rotation =
        side * -90;
    Text& phrase = kit::Label(cloud, "Phrase", place::Fill({18, 6, 18, 6}), kit::type::kButton.Inked());
    return cloud.Add<ChatCloud>({.dialogueText = &phrase, .cloudTransform = &cloud});
}

}  // namespace

GameMenuManager::Social BuildSheets(Node& screen) {
    // The sprites are in the same order as the emoji buttons, so index 0 is emoji 1 in both.
    std::vector<Sprite> emojis;
    for (int id = 1; id <= kEmojiCount; ++id) emojis.push_back(Art(EmojiArt(id)));
    screen.AddChild("Emojies").Add<Emojies>(std::move(emojis));
    return {&BuildEmojiSheet(screen), &BuildPhraseSheet(screen), &BuildGiftSheet(screen)};
}

void BuildChatPanel(Node& game) {
    Node& root = kit::Screen(game, "ChatPanel", kit::order::kTableSheets).root;
    Image& backdrop = kit::Wash(root, "Backdrop", kit::kShade.WithAlpha(0));
    // The offset equals the panel's width, so it starts wholly beyond the right edge. At an offset
    // of 0 it is fully open.
    Node& panel = root.AddChild(
        "Panel", {anchor::kBottomRight, anchor::kTopRight, anchor::kRight, {kChatPanelWidth, 0}, {kChatPanelWidth, 0}});

    // The tabs are created before the plate, which therefore covers them while they are tucked in.
    const TabButton emojiTab = BuildTab(panel, "EmojiTab", -162, "smile");
    const TabButton phraseTab = BuildTab(panel, "PhraseTab", -274, "chat");
    kit::Panel(panel, "Plate", place::Fill({0, -40, -40, -40}), kit::Material::Walnut).raycastTarget = true;

    Node& page = panel.AddChild("Page", place::Centre({6, 0}, {552, 1000}));
    kit::Artwork(page, "Emblem", place::TopBand(170), "kit/logo_emblem");
    kit::Divider(page, place::TopBand(28, 184, 60));
    Node& well = kit::Panel(page, "Well", place::Fill({0, 232, 0, 0}), kit::Material::Well).GetNode();
    Node& emojis = kit::Grid(well, "Emojis", place::Fill(), 4, 0);
    std::vector<Button*> emojiItems = BuildEmojis(emojis, kit::Sized(130, 172));
    Node& phrases = kit::Column(well, "Phrases", place::Fill({0, 0, 0, 12}), 28);
    std::vector<Button*> phraseItems = BuildPhrases(phrases, kit::Sized(492, 94), 40);

    root.Add<ChatPanel>({.panelTransform = &panel,
                         .fadeButton = &kit::TapArea(backdrop.GetNode()),
                         .fadeButtonImage = &backdrop,
                         .emojies = {.button = emojiTab.button,
                                     .darkMaskRect = emojiTab.darkMask,
                                     .grid = emojis,
                                     .items = std::move(emojiItems)},
                         .dialogues = {.button = phraseTab.button,
                                       .darkMaskRect = phraseTab.darkMask,
                                       .grid = phrases,
                                       .items = std::move(phraseItems)}});
}

User::Social BuildSeatSocial(Node& occupant, User::Location location, GiftPanel& giftPanel) {
    auto& emoji = occupant.AddChild("Emoji", kit::Sized(136, 136)).Add<Image>();
    Node& present = occupant.AddChild("Present", place::Centre({-84, 40}, {96, 96}));
    present.Add<Canvas>(kit::order::kTableTalk);
    // The picture is a child, so UserGift on the outer node can work with it separately. Keeping
    // the aspect stops gifts of different shapes from being stretched into the square.
    auto& gift = present.AddChild("Picture").Add<Image>({.preserveAspect = true});
    return {.chatCloud = &BuildChatCloud(occupant, location),
            .emojiShow = &emoji.GetNode().Add<EmojiShow>(emoji),
            .userGift = &present.Add<UserGift>({.giftPanel = &giftPanel, .giftImage = &gift})};
}

}  // namespace orvenda
