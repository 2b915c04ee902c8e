#pragma once

#include <memory>

#include "platform/purchases.hpp"
#include "platform/videos.hpp"

namespace orvenda {

namespace platform {
class Preferences;
class Sandbox;
}  // namespace platform

/// A store that takes no money: the player chooses in the sandbox's dialog how each purchase ends. Pending purchases
/// are kept in the preferences.
std::unique_ptr<platform::PurchaseService> MakeSimulatedPurchases(platform::Sandbox& sandbox,
                                                                  platform::Preferences& preferences);

/// Networks that always have a video ready, which the sandbox plays.
std::unique_ptr<platform::VideoNetworks> MakeSimulatedVideos(platform::Sandbox& sandbox);

}  // namespace orvenda
