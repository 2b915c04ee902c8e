// The guest form and its confirmation.
#include "lobby/guest_menu.hpp"
#include "lobby/nickname.hpp"
#include "localisation/binders/login_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"

namespace orvenda {
namespace {

using Switcher = GuestGenderImageSwitcher;

// The switcher and the kit each define these two orders. The build stops if they drift apart,
// which would otherwise put a card on the wrong layer.
static_assert(Switcher::kFrontOrder == kit::order::kGuestFigureInFront);
static_assert(Switcher::kBackOrder == kit::order::kGuestFigureBehind);

constexpr Vec2 kCardSize{300, 380};

// Turns a dialog into a full screen: its backdrop is switched off and the club background takes
// its place. The background is added last, so it has to be moved to the front of the child list to
// lie behind the card.
kit::DialogParts BuildScreen(Node& parent, std::string name, Vec2 size) {
    const auto dialog = kit::Dialog(parent, std::move(name), {.size = size, .order = kit::order::kSignIn});
    dialog.backdrop->GetNode().SetActive(false);
    // The confirmation shows the king and queen from the "cards" group.
    kit::WaitsForArt(dialog.root, {"cards"});
    kit::ClubBackground(dialog.root).GetNode().SetAsFirstSibling();
    return dialog;
}

/// A portrait on a playing card.
Switcher::Figure BuildCard(Node& parent, std::string name, Sprite portrait) {
    // Each card gets its own `Canvas`, so that the switcher can put either one in front by sorting
    // order without moving nodes in the tree.
    Node& card = parent.AddChild(std::move(name), place::Centre({}, kCardSize));
    // A separate node, offset by 20 units, so that the figure can hand the shadow to the switcher
    // by itself. It is added before the paper and so lies under it.
    Node& shadow = card.AddChild("Shade", place::Centre({20, 0}, kCardSize));
    kit::Shadow(shadow, 0.45F);
    Image& paper = kit::Panel(card, "Paper", place::Fill(), kit::Material::Paper);
    const auto avatar = kit::Avatar(card, "Portrait", place::Centre({}, {250, 250}));
    avatar.picture->sprite = std::move(portrait);
    return {&card.Add<Canvas>(), avatar.picture, &paper, &shadow};
}

// Sets the cards as they stand when the man is chosen: the woman behind, shifted, turned and
// tinted, the man in front. This must agree with the check boxes in `BuildForm`, where "Male"
// starts ticked.
Switcher& BuildGenderCards(Node& parent) {
    Node& stack = parent.AddChild("Cards", place::At(anchor::kLeft, {30, 10}, kCardSize));
    const Switcher::Figure woman = BuildCard(stack, "Woman", kit::WomanAvatar());
    woman.canvas->sortingOrder = Switcher::kBackOrder;
    woman.canvas->GetNode().anchoredPosition.x = Switcher::kBackX;
    woman.canvas->GetNode().rotation = Switcher::kBackRotation;
    // Portrait and paper take the same tint, so that the card darkens or lightens as one.
    woman.image->color = woman.background->color = Switcher::kBackTint;
    const Switcher::Figure man = BuildCard(stack, "Man", kit::ManAvatar());
    man.canvas->sortingOrder = Switcher::kFrontOrder;
    man.image->color = man.background->color = Switcher::kFrontTint;
    return stack.Add<Switcher>({.man = man, .woman = woman});
}

struct Form {
    Node& root;
    Switcher& genderSwitcher;
    InputField* nickname;
    Image& warningIcon;
    Text& error;
    Toggle* female;
    Button* submit;
    Button* cancel;
};

// Cards on the left, fields on the right. The right column is laid out by distance from its top:
// the nickname ends at 124, the error runs from 134 to 226, and the genders start at 244.
Form BuildForm(LobbyScene& lobby) {
    const auto dialog = BuildScreen(lobby.root, "GuestForm", {1360, 780});
    Switcher& genderSwitcher = BuildGenderCards(dialog.body);

    Node& form = dialog.body.AddChild("Form", place::At(anchor::kRight, {-20, 0}, {740, 500}));
    const auto field = kit::Field(form, "Nickname", place::TopBand(104, 20), kNicknameLimit);
    // Icon and error share a middle line: 152 + 56 / 2 = 180 and 134 + 92 / 2 = 180. The icon ends
    // 60 units from the left and the error starts at 740 - 664 = 76, so they do not touch.
    Image& warningIcon =
        kit::Icon(form, "WarningIcon", place::At(anchor::kTopLeft, {4, -152}, {56, 56}), "warning", kit::kLoss);
    // Only the image is disabled and its node stays active, so it is shown again through the
    // image, not the node.
    warningIcon.SetEnabled(false);
    Text& error = kit::Label(form, "Error", place::At(anchor::kTopRight, {0, -134}, {664, 92}),
                             kit::type::kCaption.Left().Tint(kit::kLoss));

    Node& genders = kit::Row(form, "Genders", place::TopBand(96, 244), 60);
    // The group ties the two boxes together as one choice. That is why the form passes on just the
    // female toggle: the male one is its opposite.
    auto& group = genders.Add<ToggleGroup>();
    const auto male = kit::CheckBox(genders, "Male", kit::Sized(240, 96), true, &group);
    const auto female = kit::CheckBox(genders, "Female", kit::Sized(240, 96), false, &group);
    Text& warning = kit::Label(form, "Warning", place::BottomBand(110, 20), kit::type::kCaption.Size(32));

    const auto cancel = kit::QuietButton(dialog.footer, "Cancel");
    const auto submit = kit::PrimaryButton(dialog.footer, "Submit");
    dialog.root.Add<Localization_Guest1>({.txt_title = dialog.title,
                                          .txt_male = male.label,
                                          .txt_female = female.label,
                                          .txt_warning = &warning,
                                          .txt_submit = submit.label,
                                          .txt_cancel = cancel.label,
                                          .txt_placeholder = field.placeholder});
    return {dialog.root, genderSwitcher, field.input, warningIcon, error, female.toggle, submit.button, cancel.button};
}

struct Confirmation {
    Node& root;
    Node& maleFigure;
    Node& femaleFigure;
    Image* avatar;
    Text& nickname;
    Button* yes;
    Button* no;
};

// King and queen fill the same box, so only one should be visible at a time; `GuestMenu` gets
// both. The portrait is added after them and overlaps their right side: the unturned card reaches
// x = -5, and the portrait starts at 70 - 135 = -65.
Confirmation BuildConfirmation(LobbyScene& lobby) {
    const auto dialog = BuildScreen(lobby.root, "GuestConfirmation", {1160, 720});
    const Placement beside = place::Centre({-110, 50}, {210, 292});
    Node& maleFigure = kit::Artwork(dialog.body, "King", beside, "cards/hearts_king").GetNode();
    Node& femaleFigure = kit::Artwork(dialog.body, "Queen", beside, "cards/hearts_queen").GetNode();
    for (Node* figure : {&maleFigure, &femaleFigure}) {
        figure->rotation = 12;
    }
    Image* avatar = kit::Avatar(dialog.body, "Avatar", place::Centre({70, 50}, {270, 270})).picture;
    Text& nickname = kit::Label(dialog.body, "Nickname", place::BottomBand(90, 16), kit::type::kTitle.OneLine());

    const auto no = kit::QuietButton(dialog.footer, "No");
    const auto yes = kit::PrimaryButton(dialog.footer, "Yes");
    dialog.root.Add<Localization_Guest2>({.txt_title = dialog.title, .txt_yes = yes.label, .txt_no = no.label});
    return {dialog.root, maleFigure, femaleFigure, avatar, nickname, yes.button, no.button};
}

}  // namespace

// `GuestMenu` sits on the form but also fills in the confirmation, so both screens must exist
// before it is added. It takes the Submit and Yes buttons, while Cancel and No go back to the
// caller, which gives them to `MenuManager`.
GuestParts BuildGuestScreens(LobbyScene& lobby) {
    const Form form = BuildForm(lobby);
    const Confirmation confirmation = BuildConfirmation(lobby);
    form.root.Add<GuestMenu>({.inputNickname = form.nickname,
                              .buttonSubmit = form.submit,
                              .textIncorrect = form.error,
                              .imageNicknameWarning = form.warningIcon,
                              .femaleToggle = form.female,
                              .genderSwitcher = form.genderSwitcher,
                              .buttonYes = confirmation.yes,
                              .textNickname = confirmation.nickname,
                              .imageAvatar = confirmation.avatar,
                              .maleSprite = kit::ManAvatar(),
                              .femaleSprite = kit::WomanAvatar(),
                              .maleFigure = confirmation.maleFigure,
                              .femaleFigure = confirmation.femaleFigure});
    return {.form = form.root, .cancel = form.cancel, .confirmation = confirmation.root, .no = confirmation.no};
}

}  // namespace orvenda
