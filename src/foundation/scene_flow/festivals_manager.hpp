#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

namespace orvenda {

class Image;

/// Shows the seasonal decorations that the server's list of events asks for. Nothing hides them again.
///
/// It sits on the main canvas, so a screen's builder reaches it with `parent.GetInParents<FestivalsManager>()`.
class FestivalsManager : public Component {
public:
    static inline Handle<FestivalsManager> instance;

    /// Each on an inactive node.
    std::vector<Handle<Image>> newYearHatImages;

    /// Takes the "title" of every event that has one.
    void Parse(const std::vector<std::string>& eventTitles);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace orvenda
