// The form for the delivery of real cards.
#include "localisation/binders/store_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/pop_up_dialog.hpp"
#include "scenes/store/store_screens.hpp"
#include "store/form_validators.hpp"
#include "store/real_card_gift_submit_form.hpp"

namespace orvenda {
namespace {

using Form = RealCardGiftSubmitForm;
using Validation = InputField::Validation;

constexpr Vec2 kFieldSize{560, 92};
constexpr float kFieldGap = 18;
constexpr int kFieldLimit = 120;
constexpr Color kWarningColor = Color::Hex(0xF0483E);
constexpr Color kLockedTint = Color::Hex(0xA9AFA4);

/// A place in the grid of fields, which is two columns wide.
Placement Cell(float column, float row, float columns = 1) {
    // One step is a field plus its gap: 578 across and 110 down. `Cell(0, 2, 2)` thus starts 220
    // down and is 2 * 578 - 18 = 1138 wide, ending level with the second column because the last
    // gap is taken off.
    const Vec2 step = kFieldSize + Vec2{kFieldGap, kFieldGap};
    return place::At(anchor::kTopLeft, {column * step.x, -row * step.y}, {columns * step.x - kFieldGap, kFieldSize.y});
}

/// `inset` is how far from the field's right side the sign stands.
FieldWarning AddWarning(Node& field, float inset) {
    // Reaches 2 units beyond the field on each side. It is clear at first, the same as
    // `defaultColor`, so a new field shows no warning; the sign is switched off for the same
    // reason.
    Image& border = kit::Plate(field, "Border", place::Fill(-2), "kit/outline", kClear);
    Node& sign = kit::Icon(field, "Warning", place::At(anchor::kRight, {-inset, 0}, {48, 48}), "warning", kit::kCrimson)
                     .GetNode();
    sign.SetActive(false);
    return {.warningGameobject = &sign, .borderImage = &border, .defaultColor = kClear, .warningColor = kWarningColor};
}

// What the form needs from the grid. The country is kept apart from the inputs because it is a
// dropdown with a validation of its own.
struct Fields {
    std::vector<InputItem> inputs;
    Dropdown& country;
    EnableWhenValid& countryValidation;
};

Fields BuildFields(Node& grid, RealCardOfferTexts& texts) {
    std::vector<InputItem> inputs;
    // Builds a text field, stores its placeholder in the slot passed by reference, and lists it
    // under `key`, which is also the name of its node. Each field gets a check for emptiness,
    // whatever its `validation`.
    const auto add = [&](const char* key, const Placement& at, Text*& placeholder, Validation validation = {}) {
        const auto field = kit::Field(grid, key, at, kFieldLimit, validation);
        placeholder = field.placeholder;
        inputs.push_back({key, &field.root.Add<ValidateInputEmptiness>({field.input, AddWarning(field.root, 22)})});
        return field;
    };
    add("fullName", Cell(0, 0), texts.fullNameText);
    add("email", Cell(1, 0), texts.emailText, Validation::EmailAddress);
    // The one field whose parts are kept: the country's choice decides whether it can be used.
    const kit::FieldParts city = add("city", Cell(1, 1), texts.cityText);
    add("address", Cell(0, 2, 2), texts.addressText);
    add("zipCode", Cell(0, 3), texts.zipText);
    add("phone", Cell(1, 3), texts.phoneText);
    // Greys the face while the field is disabled and turns it white again in any other state. The
    // pointer to the face is copied into the lambda, since `city` is gone once this function
    // returns.
    city.input->onStateChanged.Connect(*city.face, [face = city.face](Control::State state) {
        face->color = state == Control::State::Disabled ? kLockedTint : kWhite;
    });

    // Stands to the left of the city but is built after it, because `EnableWhenValid` needs the
    // city's input as its target.
    Dropdown& country = kit::Choice(grid, "country", Cell(0, 1), 440);
    texts.countryDropdown = &country;
    // The warning goes on the dropdown's child named "Face", which must exist, as the result of
    // `Find` is dereferenced.
    auto& countryValidation =
        country.GetNode().Add<EnableWhenValid>({.countryDropdown = &country,
                                                .target = city.input,
                                                .placeholderColor = kit::kFadedInk,
                                                .selectedColor = kit::kInk,
                                                .warning = AddWarning(*country.GetNode().Find("Face"), 80)});
    return {std::move(inputs), country, countryValidation};
}

struct Notice {
    kit::DialogParts dialog;
    Node& picture;
    Text* message;
};

// The frame shared by the three notices. The picture takes the band from 4 to 224 and the message
// starts at 230, so a taller picture would need the message moved down.
Notice BuildNotice(Node& parent, std::string name) {
    const auto dialog = PopUpDialog(parent, std::move(name), {.size = {1040, 660}, .titled = false});
    kit::WaitsForArt(dialog.root, {"store"});
    Node& picture = dialog.body.AddChild("Picture", place::TopBand(220, 4));
    return {dialog, picture,
            &kit::Label(dialog.body, "Message", place::Fill({10, 230, 10, 10}), kit::type::kBody.Size(42))};
}

// For notices that can only be acknowledged. It shows a check mark and no words, so it needs no
// slot in the texts.
Button* AddDoneButton(const Notice& notice) {
    const auto done = kit::PrimaryButton(notice.dialog.footer, "Done", kit::Sized(260, 100));
    kit::Icon(done.content, "Icon", kit::Sized(60, 60), "check", kit::kInk);
    return done.button;
}

struct Notices {
    Node& success;
    Button* successDone;
    Node& fail;
    Button* failDone;
    Node& cancel;
    Button* yes;
    Button* no;
};

// Builds the three notices and puts their messages into `texts`, so it has to run before the
// binder is added.
Notices BuildNotices(Node& parent, RealCardOfferTexts& texts) {
    const Notice success = BuildNotice(parent, "Success");
    kit::Glow(success.picture, kit::Sized(560, 300), kit::kGold.WithAlpha(0.3F));
    kit::Artwork(success.picture, "Cards", place::Centre({-130, 0}, {276, 218}), "store/real_card_gift");
    kit::Artwork(success.picture, "Shipping", place::Centre({130, -14}, {238, 146}), "store/shipping");
    texts.successText = success.message;
    Button* successDone = AddDoneButton(success);

    const Notice fail = BuildNotice(parent, "Fail");
    kit::Icon(fail.picture, "Icon", kit::Sized(160, 160), "warning", kit::kGold);
    texts.failText = fail.message;
    Button* failDone = AddDoneButton(fail);

    // Unlike the other two, this one asks a question, so it has two buttons with labels to
    // translate. The one that goes through with cancelling has the danger style.
    const Notice cancel = BuildNotice(parent, "SureCancel");
    kit::Artwork(cancel.picture, "Cards", kit::Sized(276, 218), "store/real_card_gift");
    const auto yes = kit::DangerButton(cancel.dialog.footer, "Yes");
    const auto no = kit::PrimaryButton(cancel.dialog.footer, "No");
    texts.cancelText = cancel.message;
    texts.yesText = yes.label;
    texts.noText = no.label;
    // Matched to the members of `Notices` by position. Several neighbours have the same type, so a
    // swap would still compile.
    return {success.dialog.root, successDone, fail.dialog.root, failDone, cancel.dialog.root, yes.button, no.button};
}

}  // namespace

// Builds the form, with the gift on the left and the fields on the right, then the notices over
// it, and last the component that runs them.
RealCardGiftSubmitForm& BuildRealCardForm(LobbyScene& lobby) {
    const auto dialog =
        PopUpDialog(lobby.overlays, "RealCardForm", {.size = {1700, 830}, .order = kit::order::kDialogs});
    kit::WaitsForArt(dialog.root, {"store"});
    Node& gift = dialog.body.AddChild("Gift", place::At(anchor::kLeft, {0, -40}, {410, 410}));
    kit::Glow(gift, kit::Sized(520, 440), kit::kGold.WithAlpha(0.3F));
    kit::Rays(gift, place::Fill(-10), kit::kGold.WithAlpha(0.4F));
    kit::Artwork(gift, "Cards", kit::Sized(408, 323), "store/real_card_gift");

    const auto cancel = kit::QuietButton(dialog.footer, "Cancel", kit::Sized(360, 100));
    const auto submit = kit::PositiveButton(dialog.footer, "Submit", kit::Sized(360, 100));
    // Only the dialog's own four texts are set here. `BuildFields` and `BuildNotices` fill in the
    // rest through a reference.
    RealCardOfferTexts texts{.titleText = dialog.title,
                             .fillText = &kit::Label(dialog.body, "Intro", place::TopBand(110, 4, 20)),
                             .submitButtonText = submit.label,
                             .cancelButtonText = cancel.label};
    // The left inset of 432 clears the gift's 410, and the top inset of 130 clears the intro,
    // which ends at 4 + 110 = 114.
    Fields fields = BuildFields(dialog.body.AddChild("Fields", place::Fill({432, 130, 0, 0})), texts);
    // Added to the dialog's root after its other content, so that a notice lies over the form.
    Node& popup = dialog.root.AddChild("Notices");
    const Notices notices = BuildNotices(popup, texts);

    // Takes the inputs out of `fields`, which must not be used for them afterwards. The list of
    // countries is read here, while the screen is being built.
    auto& form = dialog.root.Add<Form>({.inputItems = std::move(fields.inputs),
                                        .countryDropdown = fields.country,
                                        .dropdownValidation = fields.countryValidation,
                                        .countriesAsset = assets::Read("data/countries.csv"),
                                        .submitButton = submit.button,
                                        .cancelButton = cancel.button,
                                        .popupPanel = popup,
                                        .successPanel = notices.success,
                                        .failPanel = notices.fail,
                                        .cancelPanel = notices.cancel,
                                        .successButton = notices.successDone,
                                        .failButton = notices.failDone,
                                        .yesButton = notices.yes,
                                        .noButton = notices.no});
    // Comes last, when the field and notice builders have filled all their slots.
    dialog.root.Add<Localization_RealCardOffer>(texts);
    return form;
}

}  // namespace orvenda
