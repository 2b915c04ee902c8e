#pragma once

#include "widgets/base_view.hpp"

namespace orvenda {

class Image;

/// The VIP ribbon under a player's name. It pops up, and fades away before it collapses. It calls no callback.
class Ribbon : public BaseView {
public:
    struct Refs {
        Ref<Image> front;
        Ref<Image> back;
    };

    explicit Ribbon(Refs refs) : _front(refs.front), _back(refs.back) {}

    Routine show(Action beforeShow, Action afterShow) override;
    Routine hide(Action beforeHide, Action afterHide) override;

private:
    Image* _front;
    Image* _back;
};

}  // namespace orvenda
