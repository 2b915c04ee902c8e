/*
 * Starts the dependency check and leaves its callback to log the outcome. The callback captures
 * nothing, so it does not need this component to be alive when the answer comes.
 */
#include "foundation/scene_flow/notification_manager.hpp"

#include "engine/engine.hpp"
#include "platform/crash_service.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

namespace orvenda {

void NotificationManager::OnStart() {
    Platform().crashService->CheckAndFixDependencies([](const platform::CrashService::Answer& answer) {
        if (answer.available) {
            log::Error("Crash and analytics application: " + answer.application);
        } else {
            log::Info("Could not resolve all dependencies of the crash and analytics service: " + answer.status);
        }
    });
}

}  // namespace orvenda
