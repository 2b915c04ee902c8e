#include "engine/run_state.hpp"

#include <vector>

namespace orvenda {
namespace {

// Functions, because static objects register before this file's own would be initialised.
std::vector<Action>& CleanUps() {
    static std::vector<Action> cleanUps;
    return cleanUps;
}

std::vector<Action>& Resets() {
    static std::vector<Action> resets;
    return resets;
}

void CleanUp() {
    while (!CleanUps().empty()) {
        const Action cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        Guarded(cleanUp);
    }
}

}  // namespace

void AtEndOfRun(Action cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void RunReset::EndRun() {
    CleanUp();
    for (const Action& reset : Resets()) reset();
    CleanUp();  // What a field held may have used the run's state as it went.
}

void RunReset::Register(Action reset) {
    Resets().push_back(std::move(reset));
}

}  // namespace orvenda
