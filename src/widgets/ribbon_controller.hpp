#pragma once

#include <string_view>

#include "engine/component.hpp"

namespace orvenda {

class Animation;
class Node;
class Text;

/// Unrolls and rolls up a ribbon banner. Its node's first child holds the `Animation` with the clip `kClip`.
class Ribbon_Controller : public Component {
public:
    static constexpr std::string_view kClip = "ribbon_curve_open";

    struct Refs {
        Ref<Text> text;              ///< The caption.
        bool play_in_start = false;  ///< Opens by itself when it starts.
    };

    explicit Ribbon_Controller(Refs refs) : _refs(refs) {}

    /// Opens it, on from where a playing clip is.
    void PlayForward(float speed);
    /// Shows it rolled up, at once.
    void Reset();
    /// Rolls it up from fully open.
    void PlayBackward(float speed);
    /// Rolls up what `PlayForward` opened, from where it stands: back from part of the way while it opens, or else
    /// from fully open. Otherwise it does nothing.
    void RollUp(float speed);
    void SetText(std::string_view str);

private:
    void OnStart() override;
    void PlayFrom(float normalizedTime, float speed);
    Animation& Anim();

    Refs _refs;
    Animation* _anim = nullptr;
    bool _opens = false;  ///< `PlayForward` was the last call.
};

/// Puts away what the focus brought out on a tile of a carousel: rolls its ribbon up from where it stands, if the focus
/// opened it, and shrinks `grown` back to its size over `seconds`.
void PutAwayFocus(Ribbon_Controller& ribbon, bool wasOpened, Node& grown, float seconds);

}  // namespace orvenda
