// The five pop-ups about VIP status.
#include "store/vip_pop_ups.hpp"

#include "lobby/nickname.hpp"
#include "localisation/binders/vip_binders.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/pop_up_dialog.hpp"
#include "scenes/store/pack_tile.hpp"
#include "scenes/store/store_screens.hpp"

namespace orvenda {
namespace {

// Shared by the two notices, required and expired. Both put buttons in the footer, so the setup
// must keep one.
constexpr kit::DialogSetup kNotice{
    .size = {1040, 720}, .order = kit::order::kPopUps, .titled = false, .closable = true};

// Stacks the glow, the rays and the picture about the middle of one node, so the placement moves
// them together. A crown that is not radiant has no rays and a glow of 0.1 instead of 0.3. The
// picture is returned so that a caller can tint it or hang something on it.
Image& AddCrown(Node& parent, const Placement& at, bool isRadiant = true) {
    Node& stage = parent.AddChild("Crown", at);
    kit::Glow(stage, kit::Sized(520, 400), kit::kGold.WithAlpha(isRadiant ? 0.3F : 0.1F));
    if (isRadiant) kit::Rays(stage, kit::Sized(440, 440), kit::kGold.WithAlpha(0.4F));
    return kit::Artwork(stage, "Picture", kit::Sized(384, 304), "store/pack_vip_3");
}

// Makes an empty label at the bottom of the body. The caller must pass it to its localisation
// component, which is where the words come from.
Text& AddMessage(const kit::DialogParts& notice) {
    return kit::Label(notice.body, "Message", place::BottomBand(120, 16), kit::type::kTitle.Size(54));
}

// What BuildRequired needs from the strip to wire it up. The nodes belong to the tree; this only
// refers to them.
struct Strip {
    Node& root;
    Button* close;
    Button* buy;
};

/// The notice at a table: a card in the felt's top corner beside the partner, clear of the partner's seat, the
/// bidding and the tricks.
Strip BuildRequiredStrip(Node& parent) {
    // Centred 480 to the right of the middle and 600 wide, the card spans 180 to 780 from the
    // middle.
    Node& strip =
        kit::RaisedPanel(parent, "Strip", place::At(anchor::kTop, {480, -150}, {600, 200}), kit::Material::Walnut);
    // Hidden at first, so showing the VipRequired root does not bring up the strip along with the
    // dialog; VIPRequired receives both.
    strip.SetActive(false);
    FadeInOnShow(strip, 0);
    kit::Glow(strip, place::At(anchor::kLeft, {10, 0}, {200, 170}), kit::kGold.WithAlpha(0.25F));
    kit::Artwork(strip, "Crown", place::At(anchor::kLeft, {30, 0}, {132, 105}), "store/pack_vip_3");
    // The insets keep the text clear of its neighbours: the crown ends at 30 + 132 = 162, before
    // the 190 on the left, and the button reaches 20 + 76 = 96, below the 100 at the bottom.
    Text& message = kit::Label(strip, "Message", place::Fill({190, 18, 40, 100}), kit::type::kTitle.Size(36));
    const auto buy = kit::PositiveButton(strip, "Buy", place::At(anchor::kBottomRight, {-40, 20}, {290, 76}), "cart");
    const auto close = kit::CloseButton(strip);
    // The strip has its own localisation component beside the dialog's. It has no info button, so
    // txt_button1 stays unset here.
    strip.Add<Localization_VIP_Required>({.txt_text = &message, .txt_button2 = buy.label});
    return {strip, close.button, buy.button};
}

// Builds one notice in two forms, a full dialog and a strip for the table, both under the same
// root and run by one VIPRequired.
Node& BuildRequired(Node& parent) {
    const auto dialog = PopUpDialog(parent, "VipRequired", kNotice);
    AddCrown(dialog.body, place::TopBand(340, 14));
    const auto info = kit::QuietButton(dialog.footer, "Info", kit::Sized(390, 100), "info");
    const auto buy = kit::PositiveButton(dialog.footer, "Buy", kit::Sized(390, 100), "cart");
    dialog.root.Add<Localization_VIP_Required>(
        {.txt_text = &AddMessage(dialog), .txt_button1 = info.label, .txt_button2 = buy.label});
    // The strip hangs on the root and not on the panel, so it can be visible while the panel and
    // the backdrop are hidden.
    const Strip strip = BuildRequiredStrip(dialog.root);
    // The strip's buttons and the backdrop are passed by reference, so their pointers must not be
    // null here.
    dialog.root.Add<VIPRequired>({.closeButton = dialog.close,
                                  .buyButton = buy.button,
                                  .infoButton = info.button,
                                  .panel = dialog.panel,
                                  .backdrop = *dialog.backdrop,
                                  .strip = strip.root,
                                  .stripCloseButton = *strip.close,
                                  .stripBuyButton = *strip.buy});
    kit::WaitsForArt(dialog.root, {"store"});
    return dialog.root;
}

Node& BuildExpired(Node& parent) {
    const auto dialog = PopUpDialog(parent, "VipExpired", kNotice);
    // The dull variant, without rays, goes with the grey tint set on the next line.
    Image& crown = AddCrown(dialog.body, place::TopBand(340, 14), false);
    crown.color = Color::Hex(0x9C9A94);
    // A child of the crown, so it follows the picture. The crown's half size is 192 by 152, and
    // the badge reaches 150 + 58 = 208 to the right and 96 + 58 = 154 down, so it just overlaps
    // the lower right corner.
    Node& badge =
        kit::Artwork(crown.GetNode(), "Badge", place::Centre({150, -96}, {116, 116}), "kit/round_danger").GetNode();
    kit::Icon(badge, "Icon", place::Centre({0, 4}, {68, 68}), "clock");
    const auto buy = kit::PositiveButton(dialog.footer, "Buy", kit::Sized(420, 100), "cart");
    dialog.root.Add<Localization_VIP_Expired>({.txt_text = &AddMessage(dialog), .txt_button = buy.label});
    dialog.root.Add<VIPExpired>({.closeButton = dialog.close, .buyButton = buy.button});
    kit::WaitsForArt(dialog.root, {"store"});
    return dialog.root;
}

Node& BuildInfo(Node& parent) {
    const auto dialog =
        PopUpDialog(parent, "VipInfo", {.size = {1640, 900}, .order = kit::order::kPopUps, .closable = true});
    AddCrown(dialog.body, place::At(anchor::kLeft, {0, 0}, {460, 460}));
    // Starts 20 to the right of the crown's area, which is 460 wide. The seven rows of 82 take 574
    // in height before any gaps.
    Node& list = kit::Column(dialog.body, "Benefits", place::Fill({480, 0, 0, 10}), 6);
    // Each call adds a row to the list and returns its label for the localisation component to
    // fill. The list is captured by reference, so the rows land in the column above.
    const auto benefit = [&list](std::string_view icon) {
        Node& row = kit::Panel(list, "Benefit", kit::Sized(1030, 82), kit::Material::Row).GetNode();
        kit::Icon(row, "Icon", place::At(anchor::kLeft, {22, 0}, {54, 54}), icon, kit::kGold);
        return &kit::Label(row, "Label", place::Fill({98, 12, 16, 12}), kit::type::kBody.Left().OneLine());
    };
    const auto buy = kit::PositiveButton(dialog.footer, "Buy", kit::Sized(420, 100), "cart");
    // The calls run in the order written, and that order is the order of the rows: the crown
    // first, the star last. Moving a line here moves its row on the screen.
    dialog.root.Add<Localization_VIP_Info>({.txt_flag = dialog.title,
                                            .txt_button = buy.label,
                                            .txt_text_1 = benefit("crown"),
                                            .txt_text_2 = benefit("smile"),
                                            .txt_text_3 = benefit("chat"),
                                            .txt_text_4 = benefit("edit"),
                                            .txt_text_5 = benefit("gift"),
                                            .txt_text_6 = benefit("video"),
                                            .txt_text_7 = benefit("star")});
    dialog.root.Add<VIPInfo>({.closeButton = dialog.close, .buyButton = buy.button});
    kit::WaitsForArt(dialog.root, {"store"});
    return dialog.root;
}

// Needs no footer, since each of the three tiles brings its own button.
Node& BuildBuy(Node& parent) {
    const auto dialog = PopUpDialog(
        parent, "VipBuy", {.size = {1480, 780}, .order = kit::order::kPopUps, .closable = true, .hasFooter = false});
    // These three run in parallel: index 0 is the week, 1 the month and 2 the year. They start as
    // null and are filled by the loop, so nothing may use them before it ends.
    std::array<Text*, 3> periods{};
    std::array<Button*, 3> buttons{};
    std::array<Text*, 3> prices{};
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const VipTile pack = BuildVipTile(dialog.body, i, 424, 456);
        periods[i] = pack.period;
        buttons[i] = pack.tile.button;
        prices[i] = pack.tile.price;
    }
    dialog.root.Add<Localization_VIP_Buy>(
        {.txt_flag = dialog.title, .txt_week = periods[0], .txt_month = periods[1], .txt_year = periods[2]});
    // Buttons and prices go over as whole arrays with no names, so a button and its price are
    // matched by index alone.
    dialog.root.Add<VIPBuy>({.closeButton = dialog.close, .buyButton = RefsOf(buttons), .priceTexts = RefsOf(prices)});
    kit::WaitsForArt(dialog.root, {"store"});
    return dialog.root;
}

// The rows of the body are placed by hand from the top: the crown ends at 200, the field runs from
// 216 to 316, and the error starts at 326. A change to one height means moving what lies below it.
Node& BuildEditName(Node& parent) {
    const auto dialog = PopUpDialog(
        parent, "VipEditName", {.size = {1000, 660}, .order = kit::order::kPopUps, .titled = false, .closable = true});
    kit::Glow(dialog.body, place::At(anchor::kTop, {0, 30}, {420, 280}), kit::kGold.WithAlpha(0.25F));
    kit::Artwork(dialog.body, "Crown", place::At(anchor::kTop, {0, 0}, {252, 200}), "store/pack_vip_3");
    // The limit comes from the nickname code, so the field and that code share one value.
    const auto field = kit::Field(dialog.body, "Nickname", place::TopBand(100, 216, 90), kNicknameLimit);
    // Sits inside the field at its right edge, 22 in from it, so it moves with the field.
    Image& warning =
        kit::Icon(field.root, "Warning", place::At(anchor::kRight, {-22, 0}, {52, 52}), "warning", kit::kCrimson);
    // Gets no localised text here; VIPEditName receives it as incorrectText, together with the
    // warning icon.
    Text& error =
        kit::Label(dialog.body, "Error", place::TopBand(92, 326, 20), kit::type::kBody.Size(32).Tint(kit::kLoss));
    const auto cancel = kit::QuietButton(dialog.footer, "Cancel");
    const auto save = kit::PositiveButton(dialog.footer, "Save");
    dialog.root.Add<Localization_VIP_EditName>(
        {.txt_inputPlaceHolder = field.placeholder, .txt_save = save.label, .txt_cancel = cancel.label});
    dialog.root.Add<VIPEditName>({.nicknameInput = field.input,
                                  .saveButton = save.button,
                                  .cancelButton = cancel.button,
                                  .closeButton = dialog.close,
                                  .incorrectText = &error,
                                  .warningImage = &warning});
    kit::WaitsForArt(dialog.root, {"store"});
    return dialog.root;
}

}  // namespace

// The initialisers run in order, so the pop-ups become children of the overlays from editName to
// expired. Reordering the fields would change their order among the siblings.
VipPopUpParts BuildVipPopUps(LobbyScene& lobby) {
    return {.editName = BuildEditName(lobby.overlays),
            .buy = BuildBuy(lobby.overlays),
            .info = BuildInfo(lobby.overlays),
            .required = BuildRequired(lobby.overlays),
            .expired = BuildExpired(lobby.overlays)};
}

}  // namespace orvenda
