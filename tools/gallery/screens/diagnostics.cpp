/*
 * Photographs the diagnostics menu, then the console in full and shrunk to its preview. The walk
 * switches the displays on, logs samples of several kinds for the console to show, and goes from
 * one state to the next by tapping.
 */
#include "foundation/build_settings.hpp"
#include "foundation/scene_flow/scene_names.hpp"
#include "gallery/gallery.hpp"

namespace orvenda::gallery {
namespace {

// Taps the controls in the order given with no wait between them, then waits once for the last
// change to settle before a picture.
void Tap(Visit& visit, std::initializer_list<const char*> controls) {
    for (const char* control : controls) visit.player.Tap(std::string{"Diagnostics/"} + control);
    visit.run.Wait(1.1);
}

void Walk(Visit& visit) {
    CurrentBuild().devMode = true;
    visit.LaunchInto(scene::kLanguage);
    visit.run.Wait(1);
    Tap(visit, {"Open", "Open", "Open", "Menu/Console", "Menu/Fps", "Menu/Ping"});
    Tap(visit, {"Menu/Memory", "Menu/Heap", "Menu/Resident", "Menu", "Menu/Screen", "Menu/ScreenInfo", "Menu"});
    log::Info("setStats red: 5000 green: 200 gold: 40");
    log::Info(R"(<color=green> ▲ </color> {"event":"#subscribe","data":{"channel":"user_7_client"},"cid":2})");
    log::Info(R"(<color=red> ▼ </color> {"rid":2})");
    log::Warning("Refused to open ftp://orvenda.example: not a web address");
    log::Error("Cannot read the sound sounds/applause.wav");
    // The samples are logged after the last wait, so a frame has to pass before the picture can
    // show them.
    visit.run.Frame();
    visit.Shoot("diagnostics-menu");

    Tap(visit, {"Open", "Minimised", "Full/Line"});
    visit.Shoot("diagnostics-console");
    Tap(visit, {"Filters/Logs", "Shrink"});
    visit.Shoot("diagnostics-preview");
}

const Tour diagnostics{"diagnostics", Walk, true};

}  // namespace
}  // namespace orvenda::gallery
