/*
 * Photographs the badges in two walks, one that looks through the list and one that claims three
 * earned badges and a new level. Both set up the server's player before signing in, and step
 * through the animations by waiting between pictures.
 */
#include "tournaments/badges/badges.hpp"
#include "gallery/gallery.hpp"
#include "harness/badge_steps.hpp"
#include "harness/lobby_steps.hpp"

namespace orvenda::gallery {
namespace {

// The wait counts from the step before, so waits in a row add up: the pictures after the first
// claim fall 0.6, 0.9, 1.9 and 4.5 seconds after ClaimBadge returns.
void ShootAfter(Visit& visit, double seconds, std::string_view name) {
    visit.run.Wait(seconds);
    visit.Shoot(name);
}

void Screens(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    harness::SignIn(visit);
    harness::OpenBadges(visit);
    ShootAfter(visit, 0.2, "badges");
    Badges::instance->SetFocusedRow("noTrump");
    ShootAfter(visit, 0.6, "badges-end");
}

void Claims(Visit& visit) {
    standin::Player& me = visit.server.MakeMe(standin::Profile::Regular);
    for (const char* id : {"vardumel", "chiefAccountant", "don"}) me.EarnBadge(id);
    me.badgeLevel = 3;
    me.hasNewBadgeLevel = true;
    harness::SignIn(visit);
    ShootAfter(visit, 1.5, "badges-popup");
    visit.player.Tap("BadgePopup/Claim");
    ShootAfter(visit, 0.8, "badges-popup-leaving");
    ShootAfter(visit, 1.8, "badges-claim");
    harness::ClaimBadge(visit, "vardumel");
    ShootAfter(visit, 0.6, "badges-claim-swell");
    ShootAfter(visit, 0.3, "badges-claim-flight");
    ShootAfter(visit, 1, "badges-claim-next");
    ShootAfter(visit, 2.6, "badges-claimed");
    harness::ClaimBadge(visit, "chiefAccountant");
    harness::ClaimBadge(visit, "don");
    // Taken with no wait, as soon as the last claim returns.
    visit.Shoot("badges-claim-scrolled");
    visit.run.Wait(5);
    Badges::instance->SetFocusedRow("vardumel");
    ShootAfter(visit, 0.6, "badges-level-up");
}

const Tour screens{"badges", Screens};
const Tour claims{"badges-claims", Claims};

}  // namespace
}  // namespace orvenda::gallery
