/*
 * Drives coroutines through one RoutineTask for each started routine. A wait records in the task
 * what it awaits and which frame to resume; the passes of ResumeEach then resume the tasks that
 * are due. Routines awaited in place share their caller's task, and control passes straight
 * between the frames.
 */
#include "engine/routine.hpp"

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/routines.hpp"

namespace orvenda {

/// A started routine with the routines that it runs in place.
struct RoutineTask {
    enum class Awaits : std::uint8_t { Time, EndOfFrame, Condition };

    void Await(Awaits what, Routine::Frame frame) {
        awaits = what;
        innermost = frame;
    }

    void Resume() {
        isExecuting = true;
        innermost.resume();
        isExecuting = false;
        if (hasEnded) End();
    }

    /// A frame can't be destroyed while it executes; `Resume` then does it.
    void End() {
        // Set before the early return, so that Resume sees it once the frame has suspended. A
        // second call finds `root` empty and destroys nothing twice.
        hasEnded = true;
        if (isExecuting) return;
        isReady = nullptr;
        // Moved out first, since a local's destructor may stop this very routine again.
        [[maybe_unused]] const std::optional<Routine> ended = std::exchange(root, std::nullopt);
    }

    const Component* host = nullptr;
    std::optional<Routine> root;
    // The deepest frame of the chain of routines run in place, and the one that is waiting; `root`
    // owns the outermost.
    Routine::Frame innermost;
    Awaits awaits = Awaits::Time;
    double wakeTime = 0;
    std::int64_t wakeFrame = 0;
    std::function<bool()> isReady;
    bool isExecuting = false;
    bool hasEnded = false;
};

namespace {

bool IsDue(RoutineTask& task) {
    switch (task.awaits) {
        case RoutineTask::Awaits::Time:
            // Both must hold: a wait of 0 seconds begun in frame 10 has its time at once, but
            // still waits for frame 11.
            return Clock::FrameCount() >= task.wakeFrame && !(Clock::Now() + Clock::kSlack < task.wakeTime);
        case RoutineTask::Awaits::Condition: return task.isReady();
        case RoutineTask::Awaits::EndOfFrame: break;
    }
    return false;
}

}  // namespace

// An inner routine hands control back to its caller. The outermost marks the task as ended, and
// the no-op coroutine returns control to Resume, which destroys the frames.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    if (finished.promise().caller) return finished.promise().caller;
    finished.promise().task->hasEnded = true;
    return std::noop_coroutine();
}

// The exception goes no further: the routine counts as finished, and a caller that awaited it
// carries on.
void Routine::promise_type::unhandled_exception() const noexcept {
    LogCurrentException();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    _frame.promise().task = caller.promise().task;
    _frame.promise().caller = caller;
    return _frame;
}

void Seconds::await_suspend(Routine::Frame frame) const {
    RoutineTask& task = *frame.promise().task;
    task.wakeTime = Clock::Now() + duration;
    task.wakeFrame = Clock::FrameCount() + 1;
    task.Await(RoutineTask::Awaits::Time, frame);
}

void NextFrame::await_suspend(Routine::Frame frame) const {
    Seconds{0}.await_suspend(frame);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Await(RoutineTask::Awaits::EndOfFrame, frame);
}

void ResumeWhen(Routine::Frame frame, std::function<bool()> isReady) {
    RoutineTask& task = *frame.promise().task;
    task.isReady = std::move(isReady);
    task.Await(RoutineTask::Awaits::Condition, frame);
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->hasEnded;
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->End();
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    // Captures a copy of the handle, which is weak and so does not keep the awaited task alive.
    ResumeWhen(frame, [awaited = *this] { return !awaited.IsRunning(); });
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!routine._frame || !host.GetNode().IsActiveInHierarchy()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->host = &host;
    task->innermost = routine._frame;
    // Set before the first resume, since each wait finds its task through the promise.
    task->innermost.promise().task = task.get();
    task->root = std::move(routine);
    host._hasHostedRoutines = true;
    // Listed before it first runs, so that StopAll finds it even when called from its opening
    // steps.
    _tasks.push_back(task);
    task->Resume();
    return RoutineHandle{task};
}

void Routines::StopAll(const Component& host) {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->host == &host) _tasks[i]->End();
    }
}

void Routines::ResumeDue() {
    ResumeEach(IsDue);
}

void Routines::ResumeAtEndOfFrame() {
    ResumeEach([](RoutineTask& task) { return task.awaits == RoutineTask::Awaits::EndOfFrame; });
}

int Routines::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_tasks, [](const auto& task) { return !task->hasEnded; }));
}

void Routines::ResumeEach(bool (*isDue)(RoutineTask&)) {
    // Goes by index up to the count at the start, because a resumed routine may start others and
    // grow the vector. Those wait for a later pass, and ended tasks are erased only after the
    // loop, so that indices hold.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        try {
            if (!task.hasEnded && isDue(task)) task.Resume();
        } catch (...) {
            LogCurrentException();  // A condition has thrown.
            task.End();
        }
    }
    std::erase_if(_tasks, [](const auto& task) { return task->hasEnded; });
}

}  // namespace orvenda
