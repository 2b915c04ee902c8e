#pragma once

namespace orvenda {

class Animation;

/// The clips of every reward chest's `Animation`.
namespace chest_clip {

inline constexpr const char* kStart = "chest_start";  ///< It drops in.
inline constexpr const char* kShake = "chest_shake";  ///< It rattles, without end.
inline constexpr const char* kBlow = "chest_blow";    ///< It swells and bursts open.

/// How far into `kBlow` the lid flies open.
inline constexpr float kBurstTime = 1.25F;

}  // namespace chest_clip

/// Leaves a chest on the first frame of `kStart`: closed and unseen.
void RewindChest(Animation& chest);

}  // namespace orvenda
