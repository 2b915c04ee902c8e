// The request to rate the game or to update it. The two layouts share the panel and the picture's place.
#include "lobby/offers.hpp"
#include "localisation/binders/popup_binders.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/pop_up_dialog.hpp"

namespace orvenda {

// Both layouts are built into one dialog, and `Offers` receives the parts of each in separate
// lists. A new element that belongs to just one layout has to go into that layout's list.
Offers& BuildOffersPanel(LobbyScene& lobby) {
    const auto dialog = PopUpDialog(
        lobby.root, "Offers", {.size = {1220, 800}, .order = kit::order::kDialogs, .titled = false, .closable = true});
    // Both title plates get this same placement and so lie on top of each other; only one of them
    // can be shown at a time.
    const Placement plate = place::Around(anchor::kTop, {0, -14}, {720, 104});
    Text& rateUsTitle = kit::TitlePlate(dialog.panel, plate);
    // This title is translated here because `Localization_Offers` takes only the update title.
    Translated(rateUsTitle, LanguageManager::RateUs_Rate);
    Text& updateTitle = kit::TitlePlate(dialog.panel, plate);

    // The picture and the two texts take 330 + 62 + 120 units, and with two gaps of 6 the column
    // needs 524.
    Node& column = kit::Column(dialog.body, "Column", place::Fill({0, 30, 0, 10}), 6);
    Image& picture = kit::Artwork(column, "Picture", kit::Sized(640, 330), "lobby/offer_rate_us");
    Text& greeting = kit::Label(column, "Greeting", kit::Sized(1000, 62), kit::type::kTitle.Size(48));
    Text& message = kit::Label(column, "Message", kit::Sized(1040, 120), kit::type::kBody.Size(36));

    const auto rated = kit::QuietButton(dialog.footer, "Rated");
    const auto rate = kit::PrimaryButton(dialog.footer, "Rate", kit::kButtonSize, "star");
    const auto later = kit::QuietButton(dialog.footer, "Later");
    const auto update = kit::PositiveButton(dialog.footer, "Update", kit::Sized(420, 100), "refresh");

    dialog.root.Add<Localization_Offers>({.txt_rateus_1 = rated.label,
                                          .txt_rateus_2 = rate.label,
                                          .txt_rateus_3 = later.label,
                                          .txt_update = update.label,
                                          .txt_update_title = &updateTitle,
                                          .txt_update_text1 = &greeting,
                                          .txt_update_text2 = &message});
    // `rateUsSprite` is read from the picture while it still holds the art it was built with. The
    // titles are passed as their labels' parents, so that the plate goes with the text. The close
    // button is listed with the update buttons.
    return dialog.root.Add<Offers>(
        {.offerImage = &picture,
         .rateUsSprite = picture.sprite,
         .updateSprite = Art("lobby/offer_update"),
         .rateUsButtons = {rated.button, rate.button, later.button},
         .updateButtons = {update.button, dialog.close},
         .updateTextGameobjects = {updateTitle.GetNode().Parent(), &greeting.GetNode(), &message.GetNode()},
         .rateUsTitle = rateUsTitle.GetNode().Parent()});
}

}  // namespace orvenda
