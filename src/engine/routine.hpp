#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvenda {

class Component;
struct RoutineTask;

/// A flow written top to bottom that waits with `co_await`: for `Seconds`, `NextFrame`, `EndOfFrame`, `Until`, a tween,
/// another routine (run in place), a started routine's handle, or a `Future`.
///
/// Nothing runs until `Component::StartRoutine` or a `co_await` takes it. It then runs to its first wait at once. When
/// its host is deactivated it ends, at its next wait if it did that itself; its locals are destroyed either way.
///
/// Take parameters by value, write no capturing coroutine lambda, and name a braced temporary before a `co_await`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const noexcept;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return !_frame || _frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit Routine(Frame frame) : _frame(frame) {}
    Frame _frame;
};

/// The base of all waits that last at least until a later step of the frame loop.
struct Wait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

/// Waits for `duration` seconds, and at least for the next frame.
struct Seconds : Wait {
    explicit Seconds(double seconds) : duration(seconds) {}
    void await_suspend(Routine::Frame frame) const;
    double duration;
};

struct NextFrame : Wait {
    void await_suspend(Routine::Frame frame) const;
};

/// Waits until this frame's components, tweens and layout are done.
struct EndOfFrame : Wait {
    void await_suspend(Routine::Frame frame) const;
};

/// Has the routine of `frame` go on in the first frame in which `isReady` holds.
void ResumeWhen(Routine::Frame frame, std::function<bool()> isReady);

/// Waits until a condition holds; not at all if it does already.
template <class Condition>
struct Until {
    explicit Until(Condition holds) : condition(std::move(holds)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const {
        ResumeWhen(frame, [this] { return condition(); });
    }
    void await_resume() const noexcept {}
    Condition condition;
};

/// A started routine, to stop or to wait for. An empty handle stands for one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}
    std::weak_ptr<RoutineTask> _task;
};

/// A result that is still to come, such as a request's reply. Copies share it: the maker keeps one to `Fulfil` on the
/// main thread, and one routine takes the value from `co_await`, which moves it out, as a picture is large.
template <class T>
class Future {
public:
    void Fulfil(T value) const { *_value = std::move(value); }
    bool IsReady() const { return _value->has_value(); }

    bool await_ready() const { return IsReady(); }
    void await_suspend(Routine::Frame frame) const {
        ResumeWhen(frame, [value = _value] { return value->has_value(); });
    }
    T await_resume() const { return std::move(_value->value()); }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace orvenda
