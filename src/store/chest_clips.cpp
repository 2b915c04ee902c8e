#include "store/chest_clips.hpp"

#include "engine/animation.hpp"

namespace orvenda {

void RewindChest(Animation& chest) {
    // Playing poses the first frame, on which stopping leaves it.
    chest.Stop();
    chest.Play(chest_clip::kStart);
    chest.Stop();
}

}  // namespace orvenda
