/*
 * Puts a bare table on the screen and makes the seating and the cards that a caller then feeds to
 * it. `OpenTable` leaves the account set and the table waiting for players, and the caller goes on
 * from the reference that it returns.
 */
#include "harness/staged_table.hpp"

#include "engine/canvas.hpp"
#include "foundation/account.hpp"
#include "net/front_end_manager.hpp"
#include "scenes/kit/tokens.hpp"
#include "scenes/table/table_scene.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda::harness::staged {

GameManager& OpenTable(Client& client, const std::string& roomType) {
    Node& scene = client.LaunchEmpty();
    scene.AddChild("FrontEndManager").Add<FrontEndManager>();
    BuildTable(scene).SetEnabled(true);
    // The managers' instances are reached for only after the built scene has had this frame.
    client.run.Frame();

    Account::username = "Alex";
    Account::level = 7;
    Account::avatar = kit::ManAvatar();
    // Stored under the same room type that `StartWaiting` is given below.
    GameMenuManager::Instance()->roomScoreEndValues[roomType] = 151;
    GameManager& table = *GameManager::instance;
    table.SetPlayerId(kMe);
    table.StartWaiting(roomType, false, true);
    return table;
}

Seating Players() {
    return {.users = {kMe, kRight, kPartner, kLeft},
            .players = {{.userId = kMe, .name = "Alex", .level = 7},
                        {.userId = kRight, .name = "Desislava", .level = 112, .badgeLevel = 2},
                        {.userId = kPartner, .name = "Kaloyan", .level = 34, .isVIP = true},
                        {.userId = kLeft, .isBot = true}},
            .newGame = true};
}

std::vector<CardId> Cards(std::string_view letters) {
    std::vector<CardId> cards(letters.size());
    // Each letter fills the card at its own index, so three letters give three cards in that order
    // and an empty run gives none.
    for (size_t i = 0; i < cards.size(); ++i) {
        CardDeserializer::GetNumbers(letters.substr(i, 1), cards[i].cardType, cards[i].cardNumber);
    }
    return cards;
}

}  // namespace orvenda::harness::staged
