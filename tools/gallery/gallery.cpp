/*
 * Takes the picture of one screen and gathers what is wrong with it. Shoot writes the engine's
 * current screenshot to the visit's folder, then adds to the visit's faults a high draw call
 * count, the exceptions the run has logged and the texts on the stage that don't show properly.
 * The list of tours is shared by the whole program.
 */
#include "gallery/gallery.hpp"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "engine/scenes.hpp"
#include "engine/ui/text.hpp"
#include "engine/view_list.hpp"

namespace orvenda::gallery {
namespace {

constexpr int kMostDrawCalls = 40;

}  // namespace

Visit::Visit(const driver::RunOptions& options, Language visitLanguage, std::string folder)
    : Client(options), language(visitLanguage), _folder(std::move(folder)) {
    StoreLanguage(language);
}

void Visit::Shoot(std::string_view name) {
    const std::string file = fmt::format("{}.{}.png", name, language == Language::Bulgarian ? "bg" : "en");
    Engine& engine = run.GetEngine();
    if (!(std::ofstream{_folder + "/" + file, std::ios::binary} << platform::EncodePng(engine.Screenshot()))) {
        throw std::runtime_error{"can't write " + file};
    }
    fmt::print("{} ({} draw calls)\n", file, engine.DrawCalls());

    const auto note = [&](const std::string& fault) { _faults.push_back(file + ": " + fault); };
    if (engine.DrawCalls() > kMostDrawCalls) note("too many draw calls");
    for (const std::string& exception : run.TakeExceptions()) note(exception);
    ViewList view;
    view.Collect(engine.GetScenes().Stage());
    for (const ViewList::Item& item : view.Items()) {
        const auto* text = dynamic_cast<const Text*>(item.surface);
        // A text with both faults is noted once, as overflowing, since that is tested first.
        if (!text || !(text->Overflows() || text->LacksGlyph())) continue;
        note(fmt::format("{} {}: \"{}\"", text->GetNode().Path(), text->Overflows() ? "overflows" : "lacks a glyph",
                         text->GetText()));
    }
}

Tour::Tour(std::string tourName, std::function<void(Visit&)> tourWalk, bool needsDevelopmentBuild)
    : name(std::move(tourName)), walk(std::move(tourWalk)), isDevelopment(needsDevelopmentBuild) {
    All().push_back(this);
}

// Tours register while globals are constructed, in no fixed order between source files, so the
// list is made on the first call. It holds bare pointers: a tour must stay where it was defined.
std::vector<const Tour*>& Tour::All() {
    static std::vector<const Tour*> tours;
    return tours;
}

}  // namespace orvenda::gallery
