#pragma once

#include "engine/component.hpp"

namespace orvenda {

/// Has the crash-and-analytics service check its dependencies at start-up, and logs the answer.
class NotificationManager : public Component {
private:
    void OnStart() override;
};

}  // namespace orvenda
