#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class GiftPanel;
class Image;

/// The gifts at one seat. A new one flies in from its sender; several take turns at random.
class UserGift : public Component {
public:
    struct Refs {
        Ref<GiftPanel> giftPanel;  ///< Has the pictures.
        Ref<Image> giftImage;      ///< Rests at anchored position 0.
    };

    explicit UserGift(Refs refs) : _refs{refs} {}

    void SetGifts(std::vector<int> gifts);
    void RemoveGifts() { SetGifts({}); }
    /// `from` is a world position.
    void ReceiveGift(int giftId, Vec2 from);

private:
    void OnCreate() override;

    void Stop();
    void ShowPicture() const;
    Routine Appear();
    Routine FlyIn(Vec2 from);
    Routine Rotate();

    Refs _refs;
    std::vector<int> _giftList;  ///< In the order of their arrival.
    size_t _giftNow = 0;
};

}  // namespace orvenda
