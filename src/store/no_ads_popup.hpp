#pragma once

#include "store/growing_popup.hpp"

namespace orvenda {

/// Says that no video is available.
class NoAdsPopup final : public GrowingPopup {
public:
    explicit NoAdsPopup(Refs refs) : GrowingPopup{refs} { instance = this; }

    static inline Handle<NoAdsPopup> instance;
};

}  // namespace orvenda
