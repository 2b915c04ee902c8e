/*
 * Shoots the splash, language and loading scenes, starting the program anew for each.
 */
#include "engine/ui/slider.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "gallery/gallery.hpp"

namespace orvenda::gallery {
namespace {

void StartUp(Visit& visit) {
    visit.Launch();
    visit.run.Wait(3);
    visit.Shoot("splash");
    // LaunchInto stores English if no language is kept; the plain Launch above stores nothing.
    visit.LaunchInto(scene::kLanguage);
    visit.run.Wait(1);
    visit.Shoot("language");
    visit.LaunchInto(scene::kLoading);
    driver::Player::Find("Bar").Get<Slider>()->SetValue(0.65F);  // The real progress depends on the machine.
    visit.Shoot("loading");
}

const Tour startUp{"start-up", StartUp};

}  // namespace
}  // namespace orvenda::gallery
