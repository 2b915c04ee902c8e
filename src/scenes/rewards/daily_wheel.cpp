// The wheel's page: the wheel on the left, its title and its one big button on the right.
#include "engine/animation.hpp"
#include "engine/trigger.hpp"
#include "localisation/binders/reward_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/rewards/reward_screens.hpp"
#include "store/wheel_controller.hpp"
#include "store/wheel_parts.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kWheelPosition{-400, -34};
// Scales everything under the wheel's node, so the radii below are in its own units: the lights at
// 372 show at about 417.
constexpr float kWheelScale = 1.12F;
constexpr float kColumnX = 490;

// Radii.
constexpr float kPegRing = 334;
constexpr float kLightRing = 372;
constexpr float kPointerRing = 384;

// The pegs' colliders and the pointer's zone must name the same layer, or the zone would not
// notice the pegs.
constexpr int kPegLayer = 7;
constexpr int kSectors = Wheel_Controller::sector_count;

/// The point at `radius` on the border between a sector and the one before it.
Vec2 OnBorder(int sector, float radius) {
    // Sector 0 is centred straight up, at 90 degrees, and the angle falls as the index grows. With
    // sectors of 30 degrees, for instance, sector 0 gives 105 and sector 1 gives 75.
    return Heading(90 - Wheel_Controller::kSectorDegrees * (static_cast<float>(sector) - 0.5F)) * radius;
}

// Leaves the sector at the disc's middle, pointing along x; nothing here turns it to its place or
// fills in its prize. The Wheel_Sector gets the parts for that.
Wheel_Sector& BuildSector(Node& disc) {
    Node& root = disc.AddChild("Sector", place::Centre({}, {}));
    Image& wedge = kit::Plate(root, "Wedge", place::At(anchor::kLeft, {}, {350, 182}), "store/wheel_sector");
    // The prize stands upright when its sector is under the pointer.
    Node& texts = root.AddChild("texts", place::Centre({252, 0}, {}));
    texts.rotation = -90;
    // With a canvas of its own the prize isn't bound to the order of children, in which the rim,
    // the pegs and the lights come later and would cover it.
    texts.Add<Canvas>(kit::order::kWheelPrizes);
    Image& prize = kit::Artwork(texts, "Prize", place::Centre({0, -42}, {72, 72}), "");
    const kit::Style style = kit::type::kNumber.Inked();
    return root.Add<Wheel_Sector>(
        {.text_small = &kit::Label(texts, "Small", place::Centre({0, 36}, {126, 72}), style.Size(54)),
         .text_big = &kit::Label(texts, "Big", place::Centre({0, 38}, {126, 96}), style.Size(76)),
         .image = &wedge,
         .texts_parent = &texts,
         .prize = &prize,
         .prizeSprites = {kit::ChipSprite(kit::Chip::Red), kit::ChipSprite(kit::Chip::Gold),
                          kit::ChipSprite(kit::Chip::Green), Art("store/wheel_discount")}});
}

struct Lights {
    Animation& run;
    std::array<Image*, kSectors> bulbs;
};

/// Every third light is bright, and the pattern runs round the rim.
Lights BuildLights(Node& disc) {
    std::array<Image*, kSectors> bulbs{};
    constexpr float kStepTime = 0.2F;
    // The bright lights keep their spacing right round the rim only if kSectors is a multiple of
    // this.
    constexpr int kPeriod = 3;
    Node& lights = disc.AddChild("Lights");
    Clip run{.name = wheel_clip::kLightsRun, .loops = true};
    for (int i = 0; i < kSectors; ++i) {
        Image& socket =
            kit::Plate(lights, "Light", place::Centre(OnBorder(i, kLightRing), {28, 28}), "store/wheel_light_off");
        Image& bulb = kit::Plate(socket.GetNode(), "Bulb", place::Centre({}, {84, 84}), "store/wheel_light_on");
        bulbs.at(i) = &bulb;
        std::vector<Curve::Key> keys;
        // The last key repeats the first, as 3 % 3 = 0, so the loop closes at 0.6 seconds without
        // a jump. Light 1 has 0.2, 1, 0.2 and 0.2 at 0, 0.2, 0.4 and 0.6 seconds.
        for (int step = 0; step <= kPeriod; ++step) {
            keys.push_back(
                {kStepTime * static_cast<float>(step), step % kPeriod == i % kPeriod ? 1 : 0.2F, ease::OutQuad});
        }
        run.tracks.push_back(track::Alpha(bulb, Curve{std::move(keys)}));
    }
    auto& animation = lights.Add<Animation>();
    animation.AddClip(std::move(run));
    return {animation, bulbs};
}

struct Disc {
    Node& root;
    std::array<Wheel_Sector*, kSectors> sectors;
    Lights lights;
};

// Whatever hangs on the disc turns with it, pegs and lights included. The rim follows the sectors,
// to lie over their outer ends, and the lights come last, on top of the rim.
Disc BuildDisc(Node& parent) {
    Node& disc = parent.AddChild("Disc", place::Centre({}, {840, 840}));
    kit::Plate(disc, "Face", place::Centre({}, {712, 712}), "store/wheel_face");
    std::array<Wheel_Sector*, kSectors> sectors{};
    for (Wheel_Sector*& sector : sectors) sector = &BuildSector(disc);
    kit::Plate(disc, "Rim", place::Fill(), "store/wheel_rim");
    for (int i = 0; i < kSectors; ++i) {
        Image& peg = kit::Plate(disc, "Peg", place::Centre(OnBorder(i, kPegRing), {24, 24}), "store/wheel_peg");
        peg.GetNode().Add<Collider>(kPegLayer);
    }
    return {disc, sectors, BuildLights(disc)};
}

struct Pointer {
    Node& back;
    Arrow& arrow;
};

Pointer BuildPointer(Node& parent) {
    // At rest the pointer hangs at 384 + 56 = 440 from the middle, and the zone's lower edge, 440
    // - 66 - 15 = 359, is clear of the pegs, which reach 334 + 12 = 346. At the slide's origin the
    // zone would span 303 to 333 and meet them.
    constexpr Vec2 kRest{56, 0};
    // The slide's x points away from the wheel's middle.
    Node& slide = parent.AddChild("PointerSlide", place::Centre({0, kPointerRing}, {}));
    slide.rotation = 90;
    Node& back = kit::Glow(slide, place::Centre(kRest, {220, 220}), kit::kGold.WithAlpha(0.6F)).GetNode();
    Node& pointer = slide.AddChild("Pointer", place::Centre(kRest, {}));
    // Undoes the slide's turn, 90 - 90 = 0, so that the blade hangs upright while a move along x
    // still goes in or out.
    pointer.rotation = -90;
    const Placement hanging{.pivot = {0.5F, 0.69F}, .sizeDelta = {90, 130}};
    Node& blade = kit::Plate(pointer, "Blade", hanging, "store/wheel_pointer").GetNode();

    auto& animation = pointer.Add<Animation>();
    // Turns just the blade, so the zone beside it stays put. The first key is already at -8, so a
    // tick shows at once; the blade then flicks to -26 and springs back past 0, coming to rest at
    // 0.26 seconds.
    animation.AddClip({std::string{Arrow::kClip},
                       {track::Rotation(blade, {{0, -8}, {0.04F, -26, ease::OutQuad}, {0.26F, 0, ease::OutBack}})}});
    // The pegs come from the right. The zone lies past the tip, and is wider than a peg moves in a step.
    auto& trigger = pointer.AddChild("Zone", place::Centre({-42, -66}, {84, 30})).Add<Trigger>(kPegLayer);
    return {back, pointer.Add<Arrow>({.anim = &animation, .trigger = &trigger})};
}

struct Wheel {
    Image& rays;
    Disc disc;
    Node& hub;
    Pointer pointer;
    ParticleSystem& leftStars;
    ParticleSystem& rightStars;
};

Wheel BuildWheel(Node& parent) {
    Node& wheel = parent.AddChild("Wheel", place::Centre(kWheelPosition, {}));
    wheel.SetScale(kWheelScale);
    Image& rays = kit::Rays(wheel, place::Centre({}, {1900, 1900}), kit::kGold);
    kit::Plate(wheel, "Shadow", place::Centre({8, -18}, {1240, 1240}), "kit/glow", kBlack);
    const Disc disc = BuildDisc(wheel);
    // The hub and the pointer hang on the wheel, not on the disc, so they stand still while it
    // turns.
    Node& hub = kit::Plate(wheel, "Hub", place::Centre({}, {136, 136}), "store/wheel_hub").GetNode();
    const Pointer pointer = BuildPointer(wheel);
    ParticleSystem& leftStars = kit::SparkleBurst(wheel, "LeftStars", {-240, 300}, 300);
    return {rays, disc, hub, pointer, leftStars, kit::SparkleBurst(wheel, "RightStars", {240, 300}, 300)};
}

struct BigButton {
    Button* button;
    Text* label;
    Animation* animation;
};

/// `pressed` is its scale after a press; at 0 it is gone.
BigButton BuildBigButton(Node& socket, std::string name, std::string_view art, const Curve& pressed) {
    // The animation sits on the holder, which the clips leave active. On the button's own node it
    // would be switched off with it when the scale comes to 0.
    Node& holder = socket.AddChild(name + "Holder");
    const auto parts = kit::ArtButton(holder, std::move(name), place::Centre({}, {320, 320}), art);
    Text& label = kit::Label(parts.content, "Label", place::Centre({0, 2}, {262, 110}),
                             kit::type::kButton.Size(80).OneLine().Outlined());
    Node& root = parts.root;
    const auto size = [&root](float scale) {
        root.SetScale(scale);
        root.SetActive(scale > 0);
    };
    auto& animation = holder.Add<Animation>();
    animation.AddClip({wheel_clip::kComing, {Track{size, {{0, 0}, {0.35F, 1, ease::OutBack}}}}});
    animation.AddClip({wheel_clip::kPressed, {Track{size, pressed}}});
    return {parts.button, &label, &animation};
}

struct Buttons {
    Image& glow;
    BigButton spin;
    BigButton stop;
};

Buttons BuildButtons(Node& parent, WheelTexts& texts) {
    Node& socket = parent.AddChild("Buttons", place::Centre({kColumnX, -20}, {400, 400}));
    Image& glow = kit::Glow(socket, place::Centre({}, {860, 860}), kit::kGold);
    kit::Plate(socket, "Socket", place::Fill(), "store/wheel_button_socket");
    // Both buttons lie in the same place. Spin's press ends at 0 and takes it away, which leaves
    // the place to Stop; Stop's press dips to 0.86 and settles at 0.95, so it stays in sight.
    const BigButton spin =
        BuildBigButton(socket, "Spin", "store/wheel_button_spin", {{0, 1}, {0.28F, 0, ease::InBack}});
    const BigButton stop = BuildBigButton(socket, "Stop", "store/wheel_button_stop",
                                          {{0, 1}, {0.08F, 0.86F, ease::OutQuad}, {0.3F, 0.95F, ease::OutBack}});
    texts.txt_spin = spin.label;
    texts.txt_stop = stop.label;
    return {glow, spin, stop};
}

}  // namespace

DailyWheelParts BuildDailyWheel(LobbyScene& lobby, Node& collectPoint) {
    Node& root = lobby.wheelPage.AddChild("DailyWheel");
    // Filled piece by piece: by BuildButtons, from the title, and last from the pop-up. It is
    // moved from at the end, so a new text must be set before that.
    WheelTexts texts;
    kit::Plate(root, "Shade", place::Centre({kColumnX, -40}, {1500, 1500}), "kit/glow", kit::kDeepFelt);
    const Wheel wheelParts = BuildWheel(root);

    kit::Artwork(root, "RedChips", place::Centre({kColumnX - 235, -360}, {340, 290}), "store/pack_red_4");
    kit::Artwork(root, "GoldChips", place::Centre({kColumnX + 235, -360}, {340, 290}), "store/pack_gold_3");
    kit::Sparkles(root, "Sparkles", place::Centre({kColumnX, 0}, {860, 960}), 10);
    const Buttons buttons = BuildButtons(root, texts);
    const auto title = kit::RibbonBanner(root, "Title", place::Centre({kColumnX, 320}, {690, 132}));
    texts.txt_title = title.caption;

    // The controller sits on the page and not on `root`, which it gets as its parent. It must
    // exist before the pop-up, which takes it by reference.
    auto& wheel = lobby.wheelPage.Add<Wheel_Controller>(
        {.parent = root,
         .wheel = wheelParts.disc.root,
         .curve_start = {{0, 0}, {1.2F, 1, ease::InOutSine}},
         .curve_end = {{0, 0}, {1, 1, ease::OutCubic}},
         .sectors = wheelParts.disc.sectors,
         .sector_colors = {Color::Hex(0x17794B), Color::Hex(0xFFF1D2), Color::Hex(0xB81E2A)},
         .text_colors = {kit::kCream, Color::Hex(0x6E1218), kit::kGold},
         .lights = wheelParts.disc.lights.run,
         .lightImages = RefsOf(wheelParts.disc.lights.bulbs),
         .icon = wheelParts.hub,
         .arrow = wheelParts.pointer.arrow,
         .arrow_back = wheelParts.pointer.back,
         .spinButton = buttons.spin.button,
         .stopButton = buttons.stop.button,
         .SpinBtnAnim = buttons.spin.animation,
         .StopBtnAnim = buttons.stop.animation,
         .btn_glow = buttons.glow,
         .yellow_back = wheelParts.rays,
         .p_sys_star_1 = wheelParts.leftStars,
         .p_sys_star_2 = wheelParts.rightStars,
         .class_ribbon = title.controller});
    texts.txt_gift = &BuildWheelPopUp(lobby, wheel, *title.controller, collectPoint);
    root.Add<Localization_Wheel>(std::move(texts));
    return {.root = root, .controller = wheel};
}

}  // namespace orvenda
