#include "tournaments/badges/badges.hpp"
#include "gallery/gallery.hpp"
#include "harness/badge_steps.hpp"
#include "harness/lobby_steps.hpp"

namespace orvenda::gallery {
namespace {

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
    Badges::instance->SetLevel(3);
    Badges::instance->SetFocusedRow("vardumel");
    ShootAfter(visit, 0.6, "badges-level");
}

const Tour screens{"badges", Screens};

}  // namespace
}  // namespace orvenda::gallery
