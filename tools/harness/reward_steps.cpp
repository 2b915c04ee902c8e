/*
 * Opens the daily wheel and spins it through to the prize, by taps and fixed waits.
 */
#include "harness/reward_steps.hpp"

namespace orvenda::harness {

void OpenWheel(Client& client) {
    client.player.TapWhenReady("WheelButton");
    client.run.Wait(2.2);
}

void SpinWheel(Client& client, double seconds) {
    client.player.Tap("DailyWheel/Spin");
    client.run.Wait(seconds);
    client.player.TapWhenReady("DailyWheel/Stop");
    // Waits for the claim button itself, as the wheel still has to run down after Stop.
    client.player.WaitFor("WheelPopUp/Claim");
    client.run.Wait(1.3);
}

}  // namespace orvenda::harness
