#pragma once

#include "engine/component.hpp"
#include "engine/pointer.hpp"

namespace orvenda {

class Image;
class Text;

/// A clapperboard that starts the video for free chips while the server allows one, and otherwise counts down to the
/// next. Only the server's answer allows a video; the end of the count-down does not.
class FreeChipsVideoButton final : public Component, public PressHandler, public HoverHandler, public ClickHandler {
public:
    struct Refs {
        Ref<Node> stick;  ///< Turns about its hinge.
        Ref<Node> board;
        Ref<Node> timer;  ///< Holds `textTimer`.
        Ref<Text> textTimer;
        Ref<Image> imageStick;
        Ref<Image> imageBoard;
        Ref<Image> imageTriangle;
        Color fadeColor;  ///< Of the clapperboard while no video is allowed.
    };

    explicit FreeChipsVideoButton(Refs refs) : _refs{refs} {}

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnStart() override;
    void OnTryViewVideo(bool canView, int ms);
    void OnGetVideoTime(int ms);
    void RestartCountDown(int ms);
    Routine CountDown(int ms);

    void SetCameraState() const;
    /// Moves the stick of a button that is available.
    void SwingStick(float degrees) const;
    void OnClick() const;

    Refs _refs;
    bool _available = true;
    bool _pressed = false;
    bool _entered = false;
    RoutineHandle _countDown;
};

}  // namespace orvenda
