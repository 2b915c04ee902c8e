/*
 * Builds the bidding screen and returns its buttons and panels as the parts that GameMenuManager
 * works with. Three panels lie under one root: the menu with the contracts and the pass, the two
 * doubles, and the offer of a declaration. A contract is known by its index throughout, so the
 * names, the symbols, the buttons and the localised labels must keep one order. Localisation comes
 * last, once every label exists.
 */
#include "scenes/table/bidding_menu.hpp"

#include "localisation/binders/table_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/table/pictures.hpp"
#include "table/drag_component.hpp"

namespace orvenda {
namespace {

// Used for both the menu and the doubles' node, so positions in either count from the same middle.
constexpr Placement kMenu = place::Centre({0, -36}, {984, 392});
constexpr Vec2 kContractSize{150, 190};
constexpr float kLabelHeight = 66;
constexpr float kLabelGap = 3;
constexpr float kSuitLabelMargin = 8;
/// The catalogue spaces the two words of a contract without a suit well apart, to have them on two lines. Its label is
/// as narrow as one word, so that they are, in either language.
constexpr float kTwoWordLabelWidth = 104;
// With contracts 150 wide, this leaves a gap of 7 between neighbours.
constexpr float kContractStep = 157;
constexpr float kContractsY = 44;
constexpr Vec2 kCallSize{290, 100};
constexpr float kCallsY = -120;
// The calls are 290 wide, so the pass ends at 145 from the middle and a double covers 177 to 467,
// inside the menu's half width of 492.
constexpr float kDoubleX = 322;

// Takes its colour from TalkButton, so a new label starts out in the colour of an available call.
constexpr kit::Style kMarkedLabel = kit::type::kButton.Tint(TalkButton::kAvailableLabel);

// The strength is the opacity of the dark plate: 0.42 on the contracts, 0.3 on the doubles.
Node& BuildBlockedOverlay(Node& button, const Placement& at, float strength) {
    return kit::Plate(button, "Blocked", at, "kit/rounded", Color::Hex(0x120A05, strength)).GetNode();
}

Node& BuildTakenOverlay(Node& button, const Placement& at) {
    Node& taken = kit::Plate(button, "Taken", at, "kit/rounded", kit::kGold.WithAlpha(0.22F)).GetNode();
    kit::Plate(taken, "Edge", place::Fill(), "kit/outline", kit::kGold);
    return taken;
}

// A suit's label gets a margin of 8 and is 150 - 16 = 134 wide. Other contracts get (150 - 104) /
// 2 = 23 on each side, which leaves exactly the 104 that breaks their two words.
Placement ContractLabelBand(int contract) {
    const float margin = contract < kSuitCount ? kSuitLabelMargin : (kContractSize.x - kTwoWordLabelWidth) / 2;
    return place::BottomBand(kLabelHeight, kLabelGap, margin);
}

/// A contract's symbol on an ivory disc.
OnToggleDownSwitchColor_TalkPanel::Refs BuildToken(Node& parent, int contract, const Sprite& symbol) {
    Image& token = kit::Plate(parent, "Token", place::At(anchor::kTop, {0, -10}, {112, 112}), "table/token");
    Image& rim = kit::Plate(token.GetNode(), "Rim", place::Fill(1), "kit/avatar_frame");
    // On the disc of 112, a suit's symbol takes about 78 and the symbol of a contract without a
    // suit about 96.
    const float symbolShare = contract < kSuitCount ? 0.7F : 0.86F;
    return {.symbolImage = &token.GetNode().AddChild("Symbol", kit::Share(symbolShare)).Add<Image>({.sprite = symbol}),
            .circleImage = &token,
            .circleImage2 = &rim};
}

// The index selects the name, the symbol, the column and the label's width, so it must be a valid
// position in kNames.
TalkButton BuildContractButton(Node& menu, int contract, const Sprite& symbol) {
    constexpr std::array kNames{"Hearts", "Diamonds", "Spades", "Clubs", "NoTrumps", "AllTrumps"};
    // Centres the row about 0. With six contracts the middle is 2.5, so the first lies at 157 *
    // -2.5 = -392.5 and the last at 392.5. Dividing by 2.0F keeps that half; integer division
    // would shift the row.
    const float x = kContractStep * (static_cast<float>(contract) - (kContractCount - 1) / 2.0F);
    const auto parts =
        kit::ArtButton(menu, kNames[contract], place::Centre({x, kContractsY}, kContractSize), "kit/row");

    OnToggleDownSwitchColor_TalkPanel::Refs colours = BuildToken(parts.content, contract, symbol);
    colours.pressedColor = Color::Hex(0xE6DCC8);
    colours.circleToggledColor = kit::kGold;
    parts.root.Add<OnToggleDownSwitchColor_TalkPanel>(colours);

    Node& blocked = BuildBlockedOverlay(parts.root, place::Fill(), 0.42F);
    Node& taken = BuildTakenOverlay(parts.root, place::Fill());
    // The refs it returns are dropped, so the colour switch above acts on the first token only.
    BuildToken(taken, contract, symbol);  // The contract that stands is blocked, yet must not look dim.
    return {.button = parts.button,
            .blockedOverlay = &blocked,
            .takenOverlay = &taken,
            .label = &kit::Label(parts.root, "Label", ContractLabelBand(contract), kMarkedLabel.Size(27))};
}

TalkButton BuildDoubleButton(Node& doubles, std::string name, float x, std::string_view sign) {
    const auto parts =
        kit::ArtButton(doubles, std::move(name), place::Centre({x, kCallsY}, kCallSize), "kit/button_quiet");
    kit::Artwork(parts.content, "Sign", place::At(anchor::kLeft, {16, 3}, {66, 66}), sign);
    // Both overlays use this inset, deepest at the bottom, so they cover the same part of the
    // button.
    const Placement face = place::Fill({3, 2, 3, 8});
    return {.button = parts.button,
            .blockedOverlay = &BuildBlockedOverlay(parts.root, face, 0.3F),
            .takenOverlay = &BuildTakenOverlay(parts.root, face),
            .label = &kit::Label(parts.root, "Label", place::Fill({84, 6, 16, 14}), kMarkedLabel.Size(36).OneLine())};
}

}  // namespace

GameMenuManager::Bidding BuildBiddingMenu(Node& parent) {
    Node& root = kit::Screen(parent, "Bidding", kit::order::kTableMenus).root;

    Node& menu = kit::RaisedPanel(root, "TalkMenu", kMenu, kit::Material::Walnut);
    const PerContract<Sprite> symbols = ContractSymbols();
    PerContract<TalkButton> contracts{};
    for (int contract = 0; contract < kContractCount; ++contract) {
        contracts[contract] = BuildContractButton(menu, contract, symbols[contract]);
    }
    Text& title = kit::TitlePlate(menu, place::Around(anchor::kTop, {0, -2}, {380, 104}));
    const auto pass = kit::PrimaryButton(menu, "Pass", place::Centre({0, kCallsY}, kCallSize));

    // A sibling of the menu and not its child, so the doubles can be shown while the menu is
    // hidden.
    Node& doubles = root.AddChild("Doubles", kMenu);
    const TalkButton contra = BuildDoubleButton(doubles, "Contra", -kDoubleX, "table/sign_contra");
    const TalkButton recontra = BuildDoubleButton(doubles, "Recontra", kDoubleX, "table/sign_recontra");

    // Clear of the raised cards, but over a part of the trick, so it can be pushed aside.
    Node& offer =
        kit::RaisedPanel(root, "Declaration", place::At(anchor::kBottom, {0, 392}, {630, 132}), kit::Material::Walnut);
    offer.Add<DragComponent>();
    // The two buttons span -295 to -5 and 5 to 295, inside the offer's half width of 315.
    const auto announce = kit::PositiveButton(offer, "Announce", place::Centre({-150, -2}, kCallSize));
    const auto cancel = kit::QuietButton(offer, "Cancel", place::Centre({150, -2}, kCallSize));

    // The indices follow kNames in BuildContractButton: 0 is hearts, 1 diamonds, 2 spades, 3
    // clubs, then the two without a suit. If that order changes, these must change with it.
    root.Add<Localization_TalkPanel>({.txt_clubs = contracts[3].label,
                                      .txt_diamonds = contracts[1].label,
                                      .txt_hearts = contracts[0].label,
                                      .txt_spades = contracts[2].label,
                                      .txt_noTrumps = contracts[4].label,
                                      .txt_allTrumps = contracts[5].label,
                                      .txt_contra = contra.label,
                                      .txt_recontra = recontra.label});
    root.Add<Localization_GameMenu>(
        {.txt_pass = pass.label, .txt_take = &title, .txt_announce = announce.label, .txt_cancel = cancel.label});
    return {.talkMenuGameobject = menu,
            .cardTypeButtons = contracts,
            .passButton = pass.button,
            .doublesGameobject = doubles,
            .contraButton = contra,
            .recontraButton = recontra,
            .announcePanelGameobject = offer,
            .announceButton = announce.button,
            .cancelAnnounceButton = cancel.button};
}

}  // namespace orvenda
