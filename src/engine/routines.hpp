#pragma once

#include <memory>
#include <vector>

#include "engine/routine.hpp"

namespace orvenda {

/// Runs the routines of a run, in the order they were started. Only the engine uses it.
class Routines {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void StopAll(const Component& host);

    /// Resumes those whose time, frame or condition has come.
    void ResumeDue();
    void ResumeAtEndOfFrame();
    int LiveCount() const;

private:
    void ResumeEach(bool (*isDue)(RoutineTask&));

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace orvenda
