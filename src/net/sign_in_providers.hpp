#pragma once

#include <memory>

#include "platform/sign_in.hpp"

/// The sign-in providers of a build without their vendors' kits. The services given must outlive them.
namespace orvenda {

namespace platform {
class Device;
class Sandbox;
class Secrets;
}  // namespace platform

/// Each says in a toast that it is unavailable, and fails.
std::unique_ptr<platform::SignInProviders> MakeUnavailableSignIn(platform::Device& device);

/// Each asks the player whether to approve, cancel or fail, until one approval; after it, it approves without asking.
/// An approval vouches for a made-up account, always the same.
std::unique_ptr<platform::SignInProviders> MakeSimulatedSignIn(platform::Sandbox& sandbox, platform::Secrets& secrets,
                                                               platform::Device& device);

}  // namespace orvenda
