#pragma once

#include <array>
#include <string_view>

#include "engine/component.hpp"
#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "store/wheel_data.hpp"

// The small components of the daily wheel.
namespace orvenda {

class Animation;
class Image;
class Text;
class Trigger;

/// One wedge of the wheel. Its node turns about the wheel's middle.
class Wheel_Sector final : public Component {
public:
    struct Refs {
        Ref<Text> text_small;
        Ref<Text> text_big;  ///< For a multiplier.
        Ref<Image> image;
        Ref<Node> texts_parent;
        Ref<Image> prize;
        std::array<Sprite, 4> prizeSprites;  ///< In the order of `RewardType`.
    };

    explicit Wheel_Sector(Refs refs) : _refs{std::move(refs)} {}

    void Init(RewardType kind, std::string_view str_text, Color color, Color text_color, float angle);
    Image& getImage() const { return *_refs.image; }
    Node& getTextTrans() const { return *_refs.texts_parent; }

private:
    Refs _refs;
};

/// The wheel's pointer, which flicks as each peg passes.
class Arrow final : public Component {
public:
    static constexpr std::string_view kClip = "tick";

    struct Refs {
        Ref<Animation> anim;
        Ref<Trigger> trigger;  ///< Which the pegs enter.
    };

    explicit Arrow(Refs refs) : _refs{refs} {}

    /// The wheel writes it as it turns.
    float anim_speed = 1;

    void Tick() const;

private:
    void OnStart() override;

    Refs _refs;
};

/// The lobby's little wheel, on the node of its button: it turns slowly, and whirls when it is tapped.
class WheelButton final : public Component {
public:
    struct Refs {
        Ref<Node> wheelRect;
    };

    explicit WheelButton(Refs refs) : _refs{refs} {}

    void OnClick();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _turn.Kill(); }

    Refs _refs;
    Tween _turn;
};

}  // namespace orvenda
