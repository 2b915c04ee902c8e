/*
 * Builds a horizontal scroll view with a fixed trigger box in its middle, and gives tiles a
 * collider of the same size and layer. As the strip scrolls, a tile's collider meets the trigger
 * at the centre. A tile without the contact still scrolls but goes unnoticed there.
 */
#include "scenes/lobby/carousel_view.hpp"

#include "engine/node.hpp"
#include "engine/trigger.hpp"
#include "engine/ui/scroll_view.hpp"

namespace orvenda {
namespace {

constexpr int kContactLayer = 1;
constexpr Vec2 kContactSize{160, 100};

}  // namespace

CarouselViewParts CarouselView(Node& parent, std::string name, float span) {
    Node& root = parent.AddChild(std::move(name));
    Node& center = root.AddChild("Center", place::Centre({}, kContactSize));
    Node& strip = root.AddChild("Strip", place::Fill({-span / 2, 0, -span / 2, 0}));
    auto& view = root.Add<ScrollView>(
        {.content = &strip, .axis = Axis::Horizontal, .decelerationRate = 0.01F, .wheelStep = 240});
    return {
        root, strip, {.scrollrect = &view, .center = &center, .centerTrigger = &center.Add<Trigger>(kContactLayer)}};
}

void AddCarouselContact(Node& tile) {
    tile.AddChild("Contact", place::Centre({}, kContactSize)).Add<Collider>(kContactLayer);
}

}  // namespace orvenda
