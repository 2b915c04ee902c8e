#pragma once

#include <string>
#include <vector>

#include "engine/routine.hpp"
#include "platform/sign_in.hpp"

/// What the ways of signing in share.
namespace orvenda {

/// The provider's answer, on the main thread.
Future<platform::SignInResult> AskProvider(platform::SignInProvider& provider,
                                           const std::vector<std::string>& permissions = {});

/// Takes the loading bar away after a sign-in that failed or was refused. A stored way of signing in shows it from the
/// start, in place of the buttons.
void UncoverLoginScreen();

/// Gives the login screen back to the player, and forgets the stored way of signing in.
void AbandonSignIn();

}  // namespace orvenda
