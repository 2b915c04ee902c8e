/*
 * Saves a picture of the running engine as a PNG and returns the faults found on the way: logged
 * exceptions, too many draw calls, a partial redraw that differs from a full one, and texts that
 * do not fit or lack a glyph. An empty list means that none was found.
 */
#include "gallery/camera.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/scenes.hpp"
#include "engine/ui/text.hpp"
#include "engine/view_list.hpp"

namespace orvenda::gallery {
namespace {

constexpr int kMostDrawCalls = 40;

}  // namespace

std::vector<std::string> Photograph(driver::Run& run, const std::filesystem::path& file) {
    Engine& engine = run.GetEngine();
    engine.Render();
    // Read before Screenshot is called, so that it holds what the ordinary Render left in the
    // window.
    const platform::Bitmap drawnInPart = run.services.window->ReadPixels();
    const platform::Bitmap picture = engine.Screenshot();
    if (!(std::ofstream{file, std::ios::binary} << platform::EncodePng(picture))) {
        throw std::runtime_error{"can't write " + file.string()};
    }
    fmt::print("{} ({} draw calls)\n", file.filename().string(), engine.DrawCalls());

    std::vector<std::string> faults = run.TakeExceptions();
    if (engine.DrawCalls() > kMostDrawCalls) faults.emplace_back("too many draw calls");
    if (drawnInPart.pixels != picture.pixels) {
        // The offset counts bytes, at four a pixel, so a first difference at byte 4099 is reported
        // as pixel 1024.
        const auto differ = std::ranges::mismatch(drawnInPart.pixels, picture.pixels).in1 - drawnInPart.pixels.begin();
        faults.push_back(
            fmt::format("drawn frame by frame, it differs from the whole picture from pixel {}", differ / 4));
    }
    ViewList view;
    view.Collect(engine.GetScenes().Stage());
    for (const ViewList::Item& item : view.Items()) {
        const auto* text = dynamic_cast<const Text*>(item.surface);
        if (!text || !(text->Overflows() || text->LacksGlyph())) continue;
        faults.push_back(fmt::format("{} {}: \"{}\"", text->GetNode().Path(),
                                     text->Overflows() ? "overflows" : "lacks a glyph", text->GetText()));
    }
    return faults;
}

}  // namespace orvenda::gallery
