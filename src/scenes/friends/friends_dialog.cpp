/*
 * Lays out the friends pop-up as two columns, one for the host with a ticket, its price and its
 * timer, and one for the guest with a password field. The builders create the nodes and return
 * HostSide and GuestSide, bundles of pointers that BuildFriendsPopup passes to the FriendsPopup
 * component. Several parts share one place on purpose and are all left active here, so which of
 * them shows has to be decided through those pointers.
 */
#include "scenes/friends/friends_dialog.hpp"

#include "engine/uses_art.hpp"
#include "lobby/friends_popup.hpp"
#include "scenes/kit/kit.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kColumnSize{740, 660};
// Leaves 34 on each side of a column 740 wide, the same as the gap below the column's button.
constexpr float kContentWidth = 672;
constexpr float kContentTop = 212;
// With a height of 108 and 34 below it, the button's top edge is 660 - 142 = 518 down the column,
// so content must end above that.
constexpr Placement kColumnButton = place::At(anchor::kBottom, {0, 34}, {480, 108});
constexpr int kLongestPassword = 32;

struct Column {
    Node& root;
    Text* title;
    Text* description;
};

// Both texts start empty. The braces evaluate from left to right, so the title is added before the
// description.
Column BuildColumn(Node& columns, std::string name) {
    Node& root = kit::Panel(columns, std::move(name), place::Centre({}, kColumnSize), kit::Material::Well).GetNode();
    return {root, &kit::Label(root, "Title", place::TopBand(68, 28, 30), kit::type::kTitle.Size(50).OneLine()),
            &kit::Label(root, "Description", place::TopBand(96, 98, 60), kit::type::kBody.Size(36))};
}

FriendsPopup::HostSide BuildHostSide(Node& columns) {
    const Column column = BuildColumn(columns, "Host");
    // Runs from 212 to 482 down the column, which leaves 36 above the button.
    Node& ticket = column.root.AddChild("Ticket", place::At(anchor::kTop, {0, -kContentTop}, {kContentWidth, 270}));
    kit::Artwork(ticket, "Paper", place::Fill(-12), "friends/ticket");
    Image& seal = kit::Artwork(ticket, "Seal", place::Centre({-270, -6}, {168, 224}), "friends/seal");
    Text& timer = kit::Label(ticket, "Timer", place::Centre({0, 28}, {350, 124}), kit::type::kButton.Inked());

    // Price and Expiry use this same rectangle, so they would overprint each other if both were
    // visible.
    constexpr Placement kSecondLine = place::Centre({0, -66}, {370, 60});
    const auto price = kit::ChipAmount(ticket, "Price", kSecondLine, kit::Chip::Gold,
                                       kit::type::kNumber.Size(46).Inked(kit::kCrimson));
    price.amount->GetNode().SetAsFirstSibling();  // The chip is the unit that follows the number.
    Text& expiry =
        kit::Label(ticket, "Expiry", kSecondLine, kit::type::kButton.Size(32).OneLine().Inked(kit::kCrimson));

    // BuyNow and StartGame lie exactly on top of each other. StartGame is the later sibling and
    // covers BuyNow while both are active.
    const auto buy = kit::PositiveButton(column.root, "BuyNow", kColumnButton, "ticket");
    const auto start = kit::PositiveButton(column.root, "StartGame", kColumnButton, "play");
    return {.leftTitle = column.title,
            .leftDescription = column.description,
            .timerText = &timer,
            .timerDescription = &expiry,
            .priceContent = &price.root,
            .priceText = price.amount,
            .ticketLogo = &seal,
            .buyNowButton = buy.button,
            .buyNowText = buy.label,
            .startGameButton = start.button,
            .startGameButtonText = start.label};
}

/// Three people who keep a seat free.
void BuildCompany(Node& column, const Placement& at) {
    // Three portraits and the free seat take 4 * 128 + 3 * 22 = 578, which fits the 672 of the
    // column's content.
    constexpr Placement kPortrait = kit::Sized(128, 128);
    Node& company = kit::Row(column, "Company", at, 22);
    for (const char* face : {"table/bot_02", "table/bot_05", "table/bot_10"}) {
        kit::Avatar(company, "Friend", kPortrait).picture->sprite = Art(face);
    }
    Node& freeSeat = kit::Plate(company, "FreeSeat", kPortrait, "kit/ring", kit::kBrass.WithAlpha(0.6F)).GetNode();
    kit::Icon(freeSeat, "Plus", kit::Share(0.42F), "plus", kit::kBrass);
}

FriendsPopup::GuestSide BuildGuestSide(Node& columns) {
    const Column column = BuildColumn(columns, "Guest");
    constexpr Placement kAboveField = place::At(anchor::kTop, {0, -kContentTop}, {kContentWidth, 148});
    BuildCompany(column.root, kAboveField);
    // Takes the same box as the company and is added after it, so a visible error covers the
    // portraits.
    Image& error = kit::Plate(column.root, "Error", kAboveField, "friends/error_password");
    Text& errorText =
        kit::Label(error.GetNode(), "Text", place::Fill({140, 12, 22, 12}), kit::type::kBody.Size(32).Left());

    // Starts 382 down, 22 below the box above it, and ends at 482, level with the bottom of the
    // host's ticket.
    const auto field =
        kit::Field(column.root, "Password", place::At(anchor::kTop, {0, -382}, {kContentWidth, 100}), kLongestPassword);
    kit::Icon(field.root, "Icon", place::At(anchor::kLeft, {30, 0}, {52, 52}), "lock", kit::kFadedInk);
    // The typed text and the placeholder get the same insets and size, so the text does not jump
    // when one replaces the other. The left inset of 104 clears the lock icon.
    for (Text* text : {field.text, field.placeholder}) {
        text->GetNode().Place(place::Fill({104, 10, 28, 10}));
        text->style.size = 48;
    }
    field.placeholder->SetText("• • • • • •");

    const auto join = kit::PrimaryButton(column.root, "Join", kColumnButton, "friends");
    return {.rightTitle = column.title,
            .rightDescription = column.description,
            .passwordInputField = field.input,
            .errorMessageImage = &error,
            .errorMessageText = &errorText,
            .errorMessageSprites = {Art("friends/error_password"), Art("friends/error_table")},
            .joinButton = join.button,
            .joinButtonText = join.label};
}

}  // namespace

FriendsPopup& BuildFriendsPopup(Node& parent) {
    const auto dialog = kit::Dialog(
        parent, "FriendsPopup",
        {.size = {1628, 816}, .order = kit::order::kDialogs, .titled = false, .closable = true, .hasFooter = false});
    // Up is positive, so this lowers the panel by 20 and gives the ribbon on its top edge more
    // room.
    dialog.panel.anchoredPosition.y = -20;
    // Only a friends' table needs it.
    dialog.root.Add<UsesArt>(
        {.groups = {"friends"}, .canvas = dialog.canvas, .group = dialog.group, .waitsForArt = true});
    const auto ribbon = kit::RibbonBanner(dialog.panel, "Ribbon", place::Around(anchor::kTop, {0, -4}, {640, 124}));
    // The two columns and the gap take 2 * 740 + 28 = 1508 of the panel's 1628.
    Node& columns = kit::Row(dialog.body, "Columns", place::BottomBand(kColumnSize.y), 28);
    // The initializers run in the order written, so Host joins the row before Guest and becomes
    // the left column. The CanvasGroup is shared with UsesArt above, so a change to how either one
    // drives it affects the other.
    return dialog.root.Add<FriendsPopup>({.canvasGroup = dialog.group,
                                          .ribbonText = ribbon.caption,
                                          .cancelButton = dialog.close,
                                          .host = BuildHostSide(columns),
                                          .guest = BuildGuestSide(columns)});
}

}  // namespace orvenda
