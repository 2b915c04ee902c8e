#pragma once

#include "engine/component.hpp"

namespace orvenda {

class Button;
class Image;

/// A pop-up whose panel grows out of nothing while the screen dims, and shrinks away again. Its node is active only
/// meanwhile.
class GrowingPopup : public Component {
public:
    struct Refs {
        Ref<Node> panelRect;
        Ref<Image> fadeImage;
        Ref<Button> closeButton;
    };

    explicit GrowingPopup(Refs refs) : _frame{refs} {}

    void Show() const;
    void Hide() const;

protected:
    void OnCreate() override;

private:
    void StopTweens() const;

    Refs _frame;
};

}  // namespace orvenda
