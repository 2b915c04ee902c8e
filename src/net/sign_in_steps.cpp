/*
 * Holds the steps shared by the sign-in routines: asking a provider through a future, and bringing
 * the login screen back when a sign-in comes to nothing.
 */
#include "net/sign_in_steps.hpp"

#include "foundation/event_system_manager.hpp"
#include "foundation/settings.hpp"
#include "net/from_any_thread.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"

namespace orvenda {

Future<platform::SignInResult> AskProvider(platform::SignInProvider& provider,
                                           const std::vector<std::string>& permissions) {
    Future<platform::SignInResult> answer;
    // The future exists before the call, because a provider may answer before SignIn returns, as
    // the simulated one does once approved.
    provider.SignIn(permissions, FulfilFromAnyThread(answer));
    return answer;
}

void UncoverLoginScreen() {
    LoginLoadingListener::Call(&LoginLoadingListener::Stop, 0.F);
    // The manager may be absent; the loading bar is stopped all the same.
    if (FrontEndManager::instance) FrontEndManager::instance->OnSignInFailed();
}

// Goes further than UncoverLoginScreen: it also turns input back on, which StartConnectIE may have
// turned off, and clears the stored kind, so that the next start does not try it again.
void AbandonSignIn() {
    EventSystemManager::Instance()->TurnOn();
    UncoverLoginScreen();
    Settings::SetAuthType(Settings::AuthorizationType::None);
}

}  // namespace orvenda
