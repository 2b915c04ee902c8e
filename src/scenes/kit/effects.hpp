#pragma once

#include <cstdint>
#include <string>

#include "engine/particles.hpp"
#include "scenes/kit/basics.hpp"
#include "widgets/ribbon_controller.hpp"

/// What moves and shines.
namespace orvenda::kit {

enum class Cloth : std::uint8_t { Red, Yellow, Brown };

struct RibbonSetup {
    Cloth cloth = Cloth::Red;
    bool opensOnStart = false;  ///< Else it lies open until it is told otherwise.
};

struct RibbonParts {
    Node& root;
    Ribbon_Controller* controller;
    Text* caption;
};

/// A curved banner that unrolls in 0.7 s, and cannot be seen while rolled up. `at` is the band, best about 640x124; at
/// that height each tail reaches 90 units beyond it.
RibbonParts RibbonBanner(Node& parent, std::string name, const Placement& at, const RibbonSetup& setup = {});

/// The four suits, going round for as long as something is awaited.
Image& Spinner(Node& parent, const Placement& at = Sized(144, 144));
/// A soft pool of light.
Image& Glow(Node& parent, const Placement& at, Color tint = kGold.WithAlpha(0.5F));
/// Beams that turn slowly behind a prize; a speed of 0 leaves the turning to a behaviour.
Image& Rays(Node& parent, const Placement& at, Color tint = kGold.WithAlpha(0.55F), float degreesPerSecond = -12);

/// Stars that twinkle over the box while it is active, `rate` new ones a second.
ParticleSystem& Sparkles(Node& parent, std::string name, const Placement& at, float rate = 8);
/// Stars that fly out from `position`, about `reach` units far, on each `Play`.
ParticleSystem& SparkleBurst(Node& parent, std::string name, Vec2 position = {}, float reach = 360, int count = 36);

}  // namespace orvenda::kit
