#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Image;
class Text;

/// The table's panel while the server looks for the other players: a turning ring, a count-down with the room's hint,
/// and after those a button to leave the queue.
class WaitingForPlayers final : public Component {
public:
    struct Refs {
        Ref<Node> rollingCircleRect;
        Ref<Image> loadingCircleImage;  ///< Half a ring, which closes when the panel leaves.
        Ref<Text> countText;
        Ref<Text> hintText;
        Ref<Button> cancelButton;
        int waitTime = 0;  ///< The seconds before the player may cancel.
    };

    explicit WaitingForPlayers(Refs refs) : _refs{refs} {}

    Button& CancelButton() const { return *_refs.cancelButton; }

    /// Shows it. One that is closing starts anew.
    void Enable();
    /// Stops the count-down, closes the ring, and then hides it.
    void Disable();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowHint() const;
    void OfferCancel() const;
    void StopCounting() const;

    Refs _refs;
};

}  // namespace orvenda
