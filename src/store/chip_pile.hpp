#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/geometry.hpp"

namespace orvenda {

class Image;
class Text;

/// The chips of one colour in a reward, with the label of their amount: they spill out, and then fly one by one to a
/// counter. Every reward pop-up shows its chips this way. A pile credits nothing.
class ChipPile : public Component {
public:
    /// From `Spill` until the label has risen and the chips are ready to fly.
    static constexpr float kSpillTime = 0.8F;
    static constexpr float kFlightTime = 0.7F;

    struct Refs {
        std::vector<Image*> chips;  ///< Each on its own node, where it rests before the spill.
        std::vector<Vec2> slots;    ///< The local position to which the chip of the same index spills.
        Ref<Text> label;            ///< Where it rests before the spill.
    };

    explicit ChipPile(Refs refs);

    Text& Label() const { return *_refs.label; }

    /// Stops the chips and the label, and puts them back at rest, opaque and hidden.
    void Reset();
    /// Scatters the chips to their slots and raises the label to local y `labelY`.
    void Spill(float labelY);
    /// Sends the chips to `collectPoint` at a random pace, and ends one beat after the last has left.
    Routine FlyTo(Handle<Node> collectPoint);

private:
    void OnCreate() override { Reset(); }

    Refs _refs;
    std::vector<Vec2> _chipRests;
    Vec2 _labelRest;
};

}  // namespace orvenda
