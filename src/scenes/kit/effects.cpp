/*
 * Builds the kit's moving and shining pieces: an unrolling ribbon, turning pictures and two kinds
 * of star particles. The ribbon is made lying open, and one clip describes how it gets there: its
 * builder and the two helpers for tails and rolls push their tracks into the same clip, which is
 * handed to the animation only when complete. Turning is left to a small component that advances
 * its node's rotation every frame. Lengths in the ribbon are multiplied by one zoom, so that a
 * lower or higher banner keeps its proportions.
 */
#include "scenes/kit/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation.hpp"
#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"

namespace orvenda::kit {
namespace {

// The ribbon's clip: the two rolls pop up, run apart, and give way to the tails.
constexpr float kRollsUp = 0.12F;
constexpr float kUnrolled = 0.52F;
constexpr float kTailsOut = 0.7F;
/// The height at which the ribbon's pictures are drawn.
constexpr float kBandHeight = 124;

// Degrees per second, so a full turn takes 360 / 160 = 2.25 s; the sign sets the direction.
constexpr float kSpinnerSpeed = -160;

class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : _speed(degreesPerSecond) {}

private:
    // The remainder keeps the angle between -360 and 360, so that it loses no precision however
    // long the node turns. It keeps its sign too: -359 and a step of -2 give -361, stored as -1,
    // which looks the same.
    void OnFrame() override { GetNode().rotation = std::fmod(GetNode().rotation + _speed * Clock::Delta(), 360.F); }

    float _speed;
};

/// `side` is -1 for the left and 1 for the right; `zoom` is the band's height as a share of its picture's.
void AddTail(Node& cloth, Clip& clip, const std::string& art, float side, float zoom) {
    // The pivot is the picture's right edge, the end tucked under the band. On a 640x124 band the
    // left one sits at -(320 - 60) = -260 and reaches 150 further, to -410, which is 90 beyond the
    // band's edge.
    const Placement at{.pivot = anchor::kRight,
                       .anchoredPosition = {side * (cloth.Width() / 2 - 60 * zoom), -30 * zoom},
                       .sizeDelta = Vec2{150, kBandHeight} * zoom};
    Node& tail = Plate(cloth, "Tail", at, art + "_tail").GetNode();
    // One picture serves both sides: 1 leaves it as drawn on the left, -1 mirrors it about its
    // pivot on the right.
    tail.scale.x = -side;
    // Starts at 0.48 s, just before the band is fully open, and ends on the scale set above, so a
    // played ribbon matches one that never played.
    clip.tracks.push_back(track::ScaleX(tail, {{kUnrolled - 0.04F, 0}, {kTailsOut, -side, ease::OutBack}}));
}

void AddRoll(Node& cloth, Clip& clip, const std::string& art, float side, float zoom) {
    // Transparent at first: only the clip shows the rolls, so a ribbon that lies open without
    // playing has none.
    Image& roll = Plate(cloth, "Roll", place::Centre({}, Vec2{40, 118} * zoom), art + "_roll", kWhite.WithAlpha(0));
    Node& node = roll.GetNode();
    // Same times and easing as the window's width in RibbonBanner, so the rolls keep to the edges
    // of the band being uncovered. Change one and the other must follow.
    clip.tracks.push_back(
        track::AnchoredX(node, {{kRollsUp, side * 18 * zoom}, {kUnrolled, side * cloth.Width() / 2, ease::InOutSine}}));
    clip.tracks.push_back(track::AnchoredY(node, {{kRollsUp, 11 * zoom}, {kUnrolled, -5 * zoom, ease::InOutCubic}}));
    clip.tracks.push_back(track::Alpha(roll, {{kUnrolled - 0.02F, 1}, {kUnrolled + 0.08F, 0}}));
}

}  // namespace

RibbonParts RibbonBanner(Node& parent, std::string name, const Placement& at, const RibbonSetup& setup) {
    constexpr std::array kArt{"kit/ribbon_red", "kit/ribbon_yellow", "kit/ribbon_brown"};
    // The pictures stand in the order of the Cloth values; a new cloth needs its entry here, or
    // `at` throws.
    const std::string art = kArt.at(static_cast<size_t>(setup.cloth));
    Node& root = parent.AddChild(std::move(name), at);
    const Vec2 size = root.Size();
    const float zoom = size.y / kBandHeight;
    Node& cloth = root.AddChild("Cloth", place::Centre({}, size));
    Clip clip{.name = std::string{Ribbon_Controller::kClip}};

    // Tails come before the window and rolls after it, because later children lie on top.
    for (const float side : {-1.F, 1.F}) AddTail(cloth, clip, art, side, zoom);
    Node& window = cloth.AddChild("Window", place::Centre({}, size));
    // Band and caption keep their full width and the mask cuts them, so a widening window uncovers
    // them without squeezing them.
    window.Add<Mask>();
    Plate(window, "Band", place::Centre({}, size), art);
    // At zoom 1 the letters are 54 units; the floor of 26 takes over once the band is lower than
    // about 60.
    const Style style = type::kHeading.Size(std::max(26.F, 54 * zoom)).OneLine();
    Text& caption = Label(window, "Caption", place::Centre({0, 8 * zoom}, {size.x - 70 * zoom, 80 * zoom}),
                          setup.cloth == Cloth::Yellow ? style.Inked() : style);
    for (const float side : {-1.F, 1.F}) AddRoll(cloth, clip, art, side, zoom);

    clip.tracks.push_back(track::Scale(cloth, {{0, 0}, {kRollsUp, 1, ease::OutQuad}}));
    clip.tracks.push_back(track::Width(window, {{kRollsUp, 0}, {kUnrolled, size.x, ease::InOutSine}}));
    cloth.Add<Animation>().AddClip(std::move(clip));
    // Hides the open ribbon until the clip's first key takes over; without it the finished banner
    // could flash up before it unrolls.
    if (setup.opensOnStart) cloth.SetScale(0);
    return {root, &root.Add<Ribbon_Controller>({.text = &caption, .play_in_start = setup.opensOnStart}), &caption};
}

Image& Spinner(Node& parent, const Placement& at) {
    Image& image = Artwork(parent.AddChild("Spinner", at), "Suits", place::Fill(), "kit/spinner");
    // The inner picture turns while the placed box stays still. The returned image belongs to that
    // inner node, not to the box.
    image.GetNode().Add<Spin>(kSpinnerSpeed);
    return image;
}

Image& Glow(Node& parent, const Placement& at, Color tint) {
    return Plate(parent, "Glow", at, "kit/glow", tint);
}

Image& Rays(Node& parent, const Placement& at, Color tint, float degreesPerSecond) {
    Image& image = Plate(parent, "Rays", at, "kit/rays", tint);
    // A Spin writes the rotation every frame, so none is added at 0, and another behaviour has the
    // angle to itself.
    if (degreesPerSecond != 0) image.GetNode().Add<Spin>(degreesPerSecond);
    return image;
}

// The box's resolved size becomes the area in which stars are born. They live 2 s at most, so the
// default rate keeps no more than about 16 alive, and the fastest drifts 26 * 2 = 52 units.
ParticleSystem& Sparkles(Node& parent, std::string name, const Placement& at, float rate) {
    Node& node = parent.AddChild(std::move(name), at);
    return node.Add<ParticleSystem>({.sprite = Art("kit/sparkle"),
                                     .rate = rate,
                                     .playsOnEnable = true,
                                     .area = node.Size(),
                                     .heading = {-40, 40},
                                     .speed = {6, 26},
                                     .lifetime = {1.1F, 2},
                                     .size = {20, 50},
                                     .spin = {-40, 40},
                                     .startColor = {kGold, kWhite},
                                     .sizeOverLife = {{0, 0}, {0.4F, 1, ease::OutSine}, {1, 0, ease::InSine}}});
}

// Speed and gravity both grow with `reach`, so a wider burst keeps its shape: 360 gives speeds
// from 252 to 720 and a pull of -180. The node has no size, so the stars start from one point.
ParticleSystem& SparkleBurst(Node& parent, std::string name, Vec2 position, float reach, int count) {
    Node& node = parent.AddChild(std::move(name), place::Centre(position, {}));
    return node.Add<ParticleSystem>({.sprite = Art("kit/sparkle"),
                                     .burst = count,
                                     .speed = {reach * 0.7F, reach * 2},
                                     .lifetime = {0.7F, 1.3F},
                                     .size = {28, 68},
                                     .spin = {-180, 180},
                                     .startColor = {kGold, kWhite},
                                     .gravity = {0, -reach / 2},
                                     .drag = 0.85F,
                                     .sizeOverLife = {{0, 0.5F}, {0.2F, 1}, {1, 0.2F}}});
}

}  // namespace orvenda::kit
