// What the player sees when the chips of one colour run short.
#include "localisation/binders/popup_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/pop_up_dialog.hpp"

namespace orvenda {
namespace {

/// A picture in a pool of light.
void AddPrize(Node& parent, Vec2 position, std::string_view art, float zoom) {
    // The glow is made first so that the picture lies over it. Both grow with `zoom` about the
    // same centre: at 1.6 the glow is 528x416 and the picture 384x304.
    kit::Glow(parent, place::Centre(position, Vec2{330, 260} * zoom), kit::kGold.WithAlpha(0.3F));
    kit::Artwork(parent, "Picture", place::Centre(position, Vec2{240, 190} * zoom), art);
}

struct RedParts {
    Node& root;
    Button* buy;
    Button* free;
    Button* close;
};

// Red has no title bar, so its one line of text is a label in the body, and that label goes to the
// binder in place of `dialog.title`.
RedParts BuildRed(LobbyScene& lobby) {
    const auto dialog =
        PopUpDialog(lobby.overlays, "NotEnoughRed",
                    {.size = {1060, 700}, .order = kit::order::kPopUps, .titled = false, .closable = true});
    Text& title = kit::Label(dialog.body, "Title", place::TopBand(140, 10, 30), kit::type::kTitle.Size(52));
    AddPrize(dialog.body, {0, -70}, "store/pack_red_2", 1.6F);
    const auto free = kit::QuietButton(dialog.footer, "Free", kit::Sized(380, 100), "video");
    const auto buy = kit::PositiveButton(dialog.footer, "Buy", kit::Sized(380, 100), "cart");
    dialog.root.Add<Localization_NotEnough>({.txt_title = &title, .txt_buy = buy.label, .txt_free = free.label});

    // The list holds the first part of the art paths used in the dialog, here `store/pack_red_2`.
    // A picture from another folder needs that folder added.
    kit::WaitsForArt(dialog.root, {"store"});
    return {dialog.root, buy.button, free.button, dialog.close};
}

struct GreenParts {
    Node& root;
    Button* buy;
    Button* close;
};

// Sets out an exchange: the pack with its month on the left, a plus in the middle, and the green
// chips on the right. The heading is the dialog's own title, so the body starts with the
// explanation.
GreenParts BuildGreen(LobbyScene& lobby) {
    const auto dialog = PopUpDialog(lobby.overlays, "NotEnoughGreen",
                                    {.size = {1160, 800}, .order = kit::order::kPopUps, .closable = true});
    Text& notEnough = kit::Label(dialog.body, "NotEnough", place::TopBand(64, 4), kit::type::kHeading);
    Text& become = kit::Label(dialog.body, "Become", place::TopBand(92, 72, 20),
                              kit::type::kBody.Size(36).Bold().Markup().Tint(kit::kGold));

    Node& offer = kit::Panel(dialog.body, "Offer", place::BottomBand(350, 20, 60), kit::Material::Well).GetNode();
    // At a zoom of 1.3 the pictures are 312 wide and their centres 460 apart, which leaves 148
    // units between them for the plus of 72.
    AddPrize(offer, {-230, 40}, "store/pack_vip_2", 1.3F);
    Text& month = kit::Label(offer, "Month", place::Centre({-230, -116}, {380, 56}), kit::type::kButton);
    kit::Icon(offer, "Plus", place::Centre({0, 20}, {72, 72}), "plus", kit::kBrass);
    AddPrize(offer, {230, 40}, "lobby/green_chips", 1.3F);
    Node& caption = kit::Row(offer, "Caption", place::Centre({230, -116}, {420, 56}), 10);
    // The two words get a width of 0 and take their real one from the text, so the row keeps them
    // side by side whatever the length of the translation.
    const kit::Style word = kit::type::kButton.Tint(kit::kGain).FitWidth();
    Text& green = kit::Label(caption, "Green", kit::Sized(0, 56), word);
    Text& chips = kit::Label(caption, "Chips", kit::Sized(0, 56), word);

    const auto buy = kit::PositiveButton(dialog.footer, "Buy", kit::Sized(400, 100), "cart");
    dialog.root.Add<Localization_NotEnoughGreen>({.titleText = dialog.title,
                                                  .buyText = buy.label,
                                                  .notEnoughText = &notEnough,
                                                  .becomeText = &become,
                                                  .monthText = &month,
                                                  .greenText = &green,
                                                  .chipsText = &chips});
    // Two folders here, because the chips' picture comes from `lobby` and the pack's from `store`.
    kit::WaitsForArt(dialog.root, {"lobby", "store"});
    return {dialog.root, buy.button, dialog.close};
}

struct GoldParts {
    Node& root;
    Button* close;
};

/// Its packs go to `LobbyScene::notEnoughGoldPacks`.
GoldParts BuildGold(LobbyScene& lobby) {
    // No footer, since each pack carries its own buy button.
    const auto dialog =
        PopUpDialog(lobby.overlays, "NotEnoughGold",
                    {.size = {1240, 780}, .order = kit::order::kPopUps, .closable = true, .hasFooter = false});
    // Filled in two steps: the heading and the explanation now, the buy labels as the loop makes
    // them. The binder is therefore added only after the loop.
    NotEnoughGoldTexts texts{
        .titleText = dialog.title,
        .notEnoughText = &kit::Label(dialog.body, "NotEnough", place::TopBand(110), kit::type::kBody.Markup())};

    // Three packs of 346 and two gaps of 26 take 1090 units of a dialog that is 1240 wide.
    Node& packs = kit::Row(dialog.body, "Packs", place::BottomBand(510, 6), 26);
    // The number picks both the node's name and the art, so "2" gives `Pack2` with
    // `store/pack_gold_2`. Another entry needs a picture of that name.
    for (const char* number : {"1", "2", "3"}) {
        Node& pack =
            kit::Panel(packs, std::string{"Pack"} + number, kit::Sized(346, 510), kit::Material::Well).GetNode();
        AddPrize(pack, {0, 120}, std::string{"store/pack_gold_"} + number, 1.2F);
        const auto buy = kit::PositiveButton(pack, "Buy", place::BottomBand(100, 22, 24));
        texts.buyTexts.push_back(buy.label);
        // Appended in the same pass as the buy label, so the packs stand in the order 1, 2, 3 in
        // both lists. Nothing clears the lobby's list first: a second call would add three more.
        // Amount and price get no text here and are not given to the binder; whoever takes the
        // packs has to fill them.
        lobby.notEnoughGoldPacks.push_back(
            {.buy = buy.button,
             .amount =
                 &kit::Label(pack, "Amount", place::BottomBand(64, 186), kit::type::kNumber.Size(54).Tint(kit::kGold)),
             .price = &kit::Label(pack, "Price", place::BottomBand(50, 134), kit::type::kNumber)});
    }
    dialog.root.Add<Localization_NotEnoughGold>(std::move(texts));
    kit::WaitsForArt(dialog.root, {"store"});
    return {dialog.root, dialog.close};
}

}  // namespace

// The gold packs do not come back in the result, so `lobby.notEnoughGoldPacks` is complete only
// once this has returned.
NotEnoughParts BuildNotEnoughPopUps(LobbyScene& lobby) {
    const RedParts red = BuildRed(lobby);
    const GreenParts green = BuildGreen(lobby);
    const GoldParts gold = BuildGold(lobby);
    return {.red = red.root,
            .buyRed = red.buy,
            .freeRed = red.free,
            .closeRed = red.close,
            .green = green.root,
            .buyGreen = green.buy,
            .closeGreen = green.close,
            .gold = gold.root,
            .closeGold = gold.close};
}

}  // namespace orvenda
