/*
 * Supplies the basic builders of the interface kit, which add a child node, give it a component
 * and return a reference to one of the two. They rest on each other: Icon goes through Artwork to
 * Plate, Dimmer through Wash to Plate, and the three line-ups through LineUp. A change to Plate
 * therefore reaches nearly every picture made here.
 */
#include "scenes/kit/basics.hpp"

#include <algorithm>

#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/uses_art.hpp"

namespace orvenda::kit {
namespace {

/// Draws its picture undistorted over the whole rectangle, cutting off what is too much on one axis.
class CoveringImage : public Image {
public:
    using Image::Image;

    void Draw(Painter& painter, const Rect& rect) override {
        const Vec2 room = rect.Size();
        // An empty rectangle has nothing to draw, and a zoom of 0 on both axes would make the
        // division below 0 / 0.
        if (!sprite || room.x <= 0 || room.y <= 0) return;
        const Vec2 zoom{room.x / sprite->size.x, room.y / sprite->size.y};
        // The larger zoom fills the rectangle and the other axis is cropped. A 200 x 100 picture
        // in a 100 x 100 box has zooms of 0.5 and 1, so the middle half of its width is shown at
        // full height. Working from the sprite's own uv keeps the crop within its part of the
        // page.
        const Vec2 uvHalf = sprite->uv.Size() * zoom / std::max(zoom.x, zoom.y) / 2;
        painter.Quad(sprite->page.get(), rect, {sprite->uv.Centre() - uvHalf, sprite->uv.Centre() + uvHalf}, color);
    }
};

Node& LineUp(Node& node, const LayoutGroup::Setup& setup) {
    node.Add<LayoutGroup>(setup);
    return node;
}

}  // namespace

Text& Label(Node& parent, std::string name, const Placement& at, const TextStyle& style, std::string_view text) {
    return parent.AddChild(std::move(name), at).Add<Text>(style, text);
}

Image& Artwork(Node& parent, std::string name, const Placement& at, std::string_view art, Color tint) {
    Image& image = Plate(parent, std::move(name), at, art, tint);
    image.preserveAspect = true;
    return image;
}

Image& Plate(Node& parent, std::string name, const Placement& at, std::string_view art, Color tint) {
    // An empty name never reaches Art. The null sprite gives the plain box that Wash relies on.
    return parent.AddChild(std::move(name), at).Add<Image>({.sprite = art.empty() ? nullptr : Art(art), .color = tint});
}

Image& Icon(Node& parent, std::string name, const Placement& at, std::string_view icon, Color tint) {
    // The name "close" becomes "kit/icon_close".
    return Artwork(parent, std::move(name), at, std::string{"kit/icon_"}.append(icon), tint);
}

Image& Wash(Node& parent, std::string name, Color color, const Placement& at) {
    return Plate(parent, std::move(name), at, {}, color);
}

Image& Dimmer(Node& parent, std::string name, Color color) {
    Image& image = Wash(parent, std::move(name), color);
    // Set here because Wash leaves it at the default, which lets the pointer through.
    image.raycastTarget = true;
    return image;
}

Image& FeltBackground(Node& parent) {
    return parent.AddChild("Background").Add<Image>({.sprite = Art("kit/felt"), .raycastTarget = true});
}

Image& ClubBackground(Node& parent) {
    // A window of another shape crops this picture instead of stretching it.
    return parent.AddChild("Background").Add<CoveringImage>({.sprite = Art("club/club_room"), .raycastTarget = true});
}

ScreenParts Screen(Node& parent, std::string name, int sortingOrder) {
    Node& root = parent.AddChild(std::move(name));
    return {root, &root.Add<Canvas>(sortingOrder), &root.Add<CanvasGroup>()};
}

void WaitsForArt(Node& node, std::vector<std::string> groups) {
    // A node made by Screen already has a Canvas, and that one is reused so that its sorting order
    // still counts.
    auto* canvas = node.Get<Canvas>();
    if (!canvas) canvas = &node.Add<Canvas>();
    node.Add<UsesArt>({.groups = std::move(groups), .canvas = canvas, .waitsForArt = true});
}

Node& Row(Node& parent, std::string name, const Placement& at, float spacing, Vec2 alignment) {
    // Sets no flow, so a Row depends on the default of LayoutGroup::Setup.
    return LineUp(parent.AddChild(std::move(name), at), {.spacing = spacing, .alignment = alignment});
}

Node& Column(Node& parent, std::string name, const Placement& at, float spacing, Vec2 alignment) {
    return LineUp(parent.AddChild(std::move(name), at),
                  {.flow = LayoutGroup::Flow::Column, .spacing = spacing, .alignment = alignment});
}

Node& Grid(Node& parent, std::string name, const Placement& at, int columns, float spacing, Vec2 alignment) {
    return LineUp(parent.AddChild(std::move(name), at),
                  {.flow = LayoutGroup::Flow::Grid, .spacing = spacing, .alignment = alignment, .columns = columns});
}

}  // namespace orvenda::kit
