/*
 * Puts the whole card table together and connects it. BuildTable makes the cloth, cards, bidding
 * menu and HUD, then the four seats, then the panels above the game, and passes the structs
 * returned by one builder on to the next. The managers come last, because they take pointers to
 * nearly everything built before. What hangs under the Game node moves aside with it; what hangs
 * directly under the screen's root stays put.
 */
#include "scenes/table/table_scene.hpp"

#include <fmt/core.h>

#include "engine/uses_art.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/social/table_social.hpp"
#include "scenes/table/bidding_menu.hpp"
#include "scenes/table/cards.hpp"
#include "scenes/table/dialogs.hpp"
#include "scenes/table/game_end.hpp"
#include "scenes/table/hud.hpp"
#include "scenes/table/layout.hpp"
#include "scenes/table/round_score.hpp"
#include "scenes/table/seat.hpp"
#include "table/bot_avatars.hpp"
#include "table/game_manager.hpp"
#include "table/sure_leave.hpp"

namespace orvenda {
namespace {

/// The table runs on under the bottom edge, where the player sits. Gives the room's logo.
Image& BuildCloth(Node& game) {
    kit::FeltBackground(game);
    // Negative insets let the rail reach 14 above the top edge and 230 below the bottom one.
    kit::Plate(game, "Rail", place::Fill({0, -14, 0, -230}), "table/rail");
    // Just the picture to start with; GameMenuManager gets this image together with the sprites of
    // RoomLogos.
    return kit::Artwork(game, "RoomLogo", place::Centre(table_layout::kTrickCentre, {600, 300}),
                        "table/logo_classic_en");
}

// Maps a room's name to its two logos, "_en" at index 0 and "_bg" at index 1. For "fast" these are
// table/logo_fast_en and table/logo_fast_bg, so a new room needs both pictures.
std::map<std::string, std::array<Sprite, 2>> RoomLogos() {
    std::map<std::string, std::array<Sprite, 2>> logos;
    for (const char* room : {"training", "fast", "micro", "classic", "big", "professional", "friends", "bonus"}) {
        logos[room] = {Art(fmt::format("table/logo_{}_en", room)), Art(fmt::format("table/logo_{}_bg", room))};
    }
    return logos;
}

std::vector<BotAvatars::Look> BotLooks() {
    std::vector<BotAvatars::Look> looks;
    for (const char* name : {"Boris", "Mila", "Stefan", "Rada", "Viktor", "Elena", "Niko", "Vera", "Anton", "Yana",
                             "Petar", "Lora", "Emil", "Nadia"}) {
        // The picture's number comes from the position in the list: the size is still 0 for Boris,
        // which gives bot_01, and 13 for Nadia, which gives bot_14. Putting a name in the middle
        // would give all later ones another face, so add new names at the end.
        looks.push_back({name, Art(fmt::format("table/bot_{:02}", looks.size() + 1))});
    }
    return looks;
}

}  // namespace

Canvas& BuildTable(Node& parent) {
    const auto screen = kit::Screen(parent, "Table", kit::order::kTable);
    // The caller gets the canvas back disabled and decides when the table shows.
    screen.canvas->SetEnabled(false);
    screen.root.Add<UsesArt>({.groups = {"cards", "results", "social", "table"}, .canvas = screen.canvas});
    Node& game = screen.root.AddChild("Game");  // Moves aside for the settings and the sheets.

    Image& logo = BuildCloth(game);
    const CardsParts cards = BuildCards(game);
    const GameMenuManager::Bidding bidding = BuildBiddingMenu(game);

    // A screen of its own order, but inside Game, so the HUD and the seats move aside together
    // with the table.
    Node& hud = kit::Screen(game, "Hud", kit::order::kTableHud).root;
    const ScoresParts scores = BuildScores(hud);
    const GameMenuManager::LastTrick lastTrick = BuildLastTrick(hud);
    const GameMenuManager::SettingsPanel settings = BuildTableSettings(hud, screen.root);
    const FriendsTableParts friends = BuildFriendsTable(hud, screen.root);
    // Has to come before the seats, as each of them needs the gift panel from here.
    const GameMenuManager::Social social = BuildSheets(screen.root);
    BuildChatPanel(game);

    using enum User::Location;
    // The bidding menu's buttons go to the seats too, whose clouds receive them as cardTypeButton.
    const auto& contracts = bidding.cardTypeButtons;
    // Only two seats carry a round score, right for the opponents and bottom for the player's own
    // side. Top and left pass null, so that a team's score has a single owner.
    const SeatParts top = BuildSeat(hud, {Top, cards.top, nullptr, contracts, social.giftPanel});
    const SeatParts left = BuildSeat(hud, {Left, cards.left, nullptr, contracts, social.giftPanel});
    const SeatParts right = BuildSeat(hud, {Right, cards.right, scores.otherRoundScore, contracts, social.giftPanel});
    const SeatParts bottom = BuildSeat(hud, {Bottom, cards.bottom, scores.ownRoundScore, contracts, social.giftPanel});
    // value() throws if the seat has no menu, so this holds only for the bottom seat.
    const GameMenuManager::OwnSeat& ownSeat = bottom.ownSeat.value();

    WaitingForPlayers& waiting = BuildWaitingPanel(screen.root);
    BuildRoundScore(screen.root);
    BuildGameEnd(screen.root);
    const SureLeave& sureLeave = BuildLeaveConfirmation(screen.root);

    // The managers share one node without any picture. GameMenuManager must be added before
    // GameManager, which takes a pointer to it.
    Node& managers = screen.root.AddChild("Managers");
    managers.Add<BotAvatars>(BotLooks());
    auto& menu = managers.Add<GameMenuManager>({.gameRect = &game,
                                                .bidding = bidding,
                                                .lastTrick = lastTrick,
                                                .scores = scores.refs,
                                                .settings = settings,
                                                .ownSeat = ownSeat,
                                                .social = social,
                                                .friends = friends.refs,
                                                .waitingForPlayers = &waiting,
                                                .leaveYesButton = &sureLeave.YesButton(),
                                                .tableLogoImage = &logo,
                                                .logoSprites = RoomLogos()});
    // The partner can be chosen from three users; the bottom one is left out because that is the
    // player.
    managers.Add<GameManager>({.bottomUser = bottom.user,
                               .rightUser = right.user,
                               .topUser = top.user,
                               .leftUser = left.user,
                               .avatarMenu = ownSeat.avatarMenu,
                               .cardsManager = cards.manager,
                               .gameMenuManager = &menu,
                               .partnerSelectUsers = {right.user, top.user, left.user},
                               .passwordText = friends.passwordText,
                               .copyToClipboardButton = friends.copyButton});
    return *screen.canvas;
}

}  // namespace orvenda
