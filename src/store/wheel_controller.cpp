// Wheel_Controller: the set-up and the motion.
#include "store/wheel_controller.hpp"

#include <cmath>

#include "engine/animation.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/ui/button.hpp"
#include "foundation/audio/sound_manager.hpp"
#include "net/convert.hpp"
#include "net/front_end_manager.hpp"
#include "store/wheel_parts.hpp"

namespace orvenda {
namespace {

constexpr float kPointerDegrees = 90;
/// How far from a sector's middle the pointer may come to rest.
constexpr std::array kAngleErrors{-10.F, -7.F, -5.F, -3.F, 3.F, 5.F, 7.F, 10.F};
constexpr float kFullSpeed = 500;  ///< Degrees a second.
constexpr float kFastestTick = 2;
constexpr float kSlowestTick = 0.5F;

struct Slowdown {
    float time;
    float degrees;
};
constexpr Slowdown kShortSlowdown{4, 720};
/// For a wheel that has passed its resting angle in this turn.
constexpr Slowdown kLongSlowdown{5, 1080};

float AngleOfSector(int index) {
    return Wheel_Controller::kSectorDegrees * static_cast<float>(index);
}

}  // namespace

void Wheel_Controller::OnStart() {
    _refs.spinButton->onClick.Connect(*this, &Wheel_Controller::Spin);
    _refs.stopButton->onClick.Connect(*this, &Wheel_Controller::Stop);
    // SlideArrowIn moves the arrow away from this x, so it is noted beforehand for ResetShow to
    // put back.
    _arrowRestX = _refs.arrow->GetNode().anchoredPosition.x;
    _refs.parent->SetActive(false);
}

void Wheel_Controller::Init(const WheelData& data, float timer) {
    _data = data;
    _callbackTimer = timer;
    for (int i = 0; i < sector_count; ++i) {
        // The colours repeat through the array: with three of them, sector 4 takes shade 1.
        const size_t shade = i % _refs.sector_colors.size();
        _refs.sectors[i]->Init(data.kinds[i], data.labels[i], _refs.sector_colors[shade], _refs.text_colors[shade],
                               AngleOfSector(i));
    }
}

int Wheel_Controller::Get_Target_Value_Int() const {
    return Convert_ToInt32(Get_Target_Value_String());
}

void Wheel_Controller::StartGrow() {
    _phase = Phase::Ready;
    // The field and the node are zeroed together, because SpeedUp carries on from the field and
    // writes it to the node.
    _lastAngle = 0;
    _refs.wheel->rotation = 0;
    ResetShow();
    StartRoutine(Grow());
}

void Wheel_Controller::Spin() {
    if (_phase != Phase::Ready) return;
    _phase = Phase::Spinning;
    _phaseTime = 0;
    const float error = kAngleErrors.at(Random::Int(0, static_cast<int>(kAngleErrors.size())));
    // A rotation R carries a sector from its own angle A to A + R, so bringing it under the
    // pointer needs R = 90 - A. Segment 2 lies at 60, and with an error of -7 the goal is 90 - 53
    // = 37. The largest error, 10, is less than half a sector, 15, so the pointer stays inside the
    // winner.
    _finalAngle = kPointerDegrees - (AngleOfSector(_data.segment) + error);

    StartRoutine(SwapButtons());
    SlideArrowIn();
    SoundManager::instance->PlaySingle(sfx::kWheelClick);
    SoundManager::instance->PlayLoop(sfx::kWheelRotate);
}

void Wheel_Controller::Stop() {
    if (_phase != Phase::Spinning) return;
    _phase = Phase::SlowingDown;
    _phaseTime = 0;
    // The added degrees are whole turns, so the wheel still rests on the same sector. With a goal
    // of 37, a stop at 20 takes the short one and turns to 757 in 4 seconds. A stop at 200 has
    // passed the goal and turns to 1117 in 5. The comparison must come before the goal is raised.
    const Slowdown slowdown = _lastAngle > _finalAngle ? kLongSlowdown : kShortSlowdown;
    _endTime = slowdown.time;
    _finalAngle += slowdown.degrees;

    _refs.stopButton->interactable = false;
    _refs.StopBtnAnim->Play(wheel_clip::kPressed);
    PutOutButtonGlow();
    // The server grants the prize with this report, so totals that arrive before the chest is opened hold it already.
    const std::optional<ChipType> chipType = ChipsOf(Get_Target_Type());
    // A discount owes no chips, and the empty grant then replaces that of the spin before.
    _prize = chipType ? chips::Owe(*chipType, Get_Target_Value_Int()) : chips::Grant{};
    FrontEndManager::instance->post_sendWheelRolled();
    SoundManager::instance->PlaySingle(sfx::kWheelClick);
    SoundManager::instance->PitchLoopSound(_endTime);
}

void Wheel_Controller::OnFrame() {
    if (_phase == Phase::Spinning) {
        SpeedUp();
    } else if (_phase == Phase::SlowingDown) {
        SlowDown();
    }
}

void Wheel_Controller::SpeedUp() {
    _phaseTime += Clock::Delta();
    const float speed = _refs.curve_start.Evaluate(_phaseTime);
    // The remainder keeps the angle below 360, as the comparison in Stop needs. At full speed a
    // frame of 0.02 seconds adds 10 degrees.
    _lastAngle = std::fmod(_lastAngle + Clock::Delta() * kFullSpeed * speed, 360.F);
    _refs.wheel->rotation = _lastAngle;
    _refs.arrow->anim_speed = kFastestTick * speed;
}

// It ends by the clock: an angle that is summed in floats need never equal its goal.
void Wheel_Controller::SlowDown() {
    _phaseTime += Clock::Delta();
    const bool isOver = _phaseTime >= _endTime;
    const float progress = isOver ? 1 : Clamp01(_refs.curve_end.Evaluate(_phaseTime / _endTime));
    // `_lastAngle` stays fixed during the slowdown, since it is the start of this interpolation.
    _refs.wheel->rotation = Lerp(_lastAngle, _finalAngle, progress);
    // The tick's speed falls from 2.5 at the start to 0.5 at rest.
    _refs.arrow->anim_speed = (1 - progress) * kFastestTick + kSlowestTick;
    if (!isOver) return;
    _phase = Phase::AtRest;
    StartRoutine(Highlight());
}

}  // namespace orvenda
