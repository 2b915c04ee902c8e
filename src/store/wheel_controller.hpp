#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/component.hpp"
#include "engine/ease.hpp"
#include "engine/signal.hpp"
#include "store/wheel_data.hpp"

namespace orvenda {

class Animation;
class Arrow;
class Button;
class Image;
class ParticleSystem;
class Ribbon_Controller;
class Wheel_Sector;

namespace wheel_clip {
inline constexpr const char* kComing = "coming";  ///< Of the SPIN and STOP buttons.
inline constexpr const char* kPressed = "pressed";
inline constexpr const char* kLightsRun = "lights_run";
}  // namespace wheel_clip

/// The daily wheel. The server has chosen the prize, and this makes a show of it: SPIN speeds the wheel up, STOP
/// reports the roll, and the wheel comes to rest with the pointer, which stands at its top, inside the server's sector.
///
/// wheel_controller.cpp holds the motion, and wheel_show.cpp all that grows, glows and blinks around it.
class Wheel_Controller final : public Component {
public:
    static constexpr int sector_count = WheelData::kSectors;
    static constexpr float kSectorDegrees = 360.F / sector_count;

    struct Refs {
        Ref<Node> parent;   ///< The root of all that is seen; inactive until the lobby opens the wheel.
        Ref<Node> wheel;    ///< The turning disc.
        Curve curve_start;  ///< The share of the full speed, over the seconds since SPIN.
        Curve curve_end;    ///< The slowdown's progress, both from 0 to 1.

        std::array<Wheel_Sector*, sector_count> sectors{};  ///< Anticlockwise; unturned, each points right.
        std::array<Color, 3> sector_colors;                 ///< Used in turn.
        std::array<Color, 3> text_colors;
        Ref<Animation> lights;
        std::array<Ref<Image>, sector_count> lightImages;  ///< Sector i lies between lights i and i + 1.
        Ref<Node> icon;                                    ///< The hub.

        Ref<Arrow> arrow;  ///< With its backing it waits clear of the pegs, and slides in along its x.
        Ref<Node> arrow_back;

        Ref<Button> spinButton;
        Ref<Button> stopButton;
        Ref<Animation> SpinBtnAnim;  ///< "coming" activates a button.
        Ref<Animation> StopBtnAnim;
        Ref<Image> btn_glow;  ///< Points out STOP in the device's first spins.

        Ref<Image> yellow_back;
        Ref<ParticleSystem> p_sys_star_1;
        Ref<ParticleSystem> p_sys_star_2;
        Ref<Ribbon_Controller> class_ribbon;
    };

    explicit Wheel_Controller(Refs refs) : _refs{std::move(refs)} {}

    /// The wheel has shown its winner for long enough.
    static inline Signal<> OnWheelFinish;
    /// The player has taken the prize: that many chips, or 0 for a discount.
    static inline Signal<int> OnGetReward;
    /// The prize's pop-up begins to close.
    static inline Signal<> OnEndReward;

    /// Labels the sectors. `timer` is the seconds from coming to rest until `OnWheelFinish`.
    void Init(const WheelData& data, float timer);
    /// Clears away what an earlier spin left, makes the wheel appear, and allows one spin.
    void StartGrow();
    /// Each counts once a spin, and only in this order.
    void Spin();
    void Stop();
    void FadeShine(float delay) const;
    /// The wheel shrinks away, and its root goes inactive.
    void DisableAfterDelay(float delay) const;

    RewardType Get_Target_Type() const { return _data.kinds.at(_data.segment); }
    const std::string& Get_Target_Value_String() const { return _data.labels.at(_data.segment); }
    /// 0 when the winning text is not an integer.
    int Get_Target_Value_Int() const;
    /// The chips of the last spin, which are owed from its STOP.
    chips::Grant Prize() const { return _prize; }
    int DiscountMultiplier() const { return _data.discountMultiplier; }
    /// In milliseconds.
    std::int64_t DiscountTimeOut() const { return _data.discountTime; }

private:
    enum class Phase : std::uint8_t { AtRest, Ready, Spinning, SlowingDown };

    void OnStart() override;
    void OnFrame() override;
    void SpeedUp();
    void SlowDown();

    void ResetShow();
    Routine Grow();
    Routine SwapButtons();
    void SlideArrowIn() const;
    void PutOutButtonGlow() const;
    Routine Highlight();

    Refs _refs;
    WheelData _data;
    chips::Grant _prize;
    float _callbackTimer = 0;
    float _arrowRestX = 0;

    Phase _phase = Phase::AtRest;
    float _phaseTime = 0;
    float _endTime = 0;     ///< The slowdown's length.
    float _lastAngle = 0;   ///< The rotation at which it began, from 0 to 360.
    float _finalAngle = 0;  ///< The rotation to rest at.
};

}  // namespace orvenda
