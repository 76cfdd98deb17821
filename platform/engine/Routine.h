#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for. Every wait ends on a later frame at the earliest.
struct NextFrame {};
struct EndOfFrame {}; // after the frame's layout and drawing
struct Seconds {      // game time: follows the time scale, so a scale of 0 holds it
    float seconds = 0;
};
struct RealSeconds { // real time: not affected by the time scale
    float seconds = 0;
};
struct Until { // checked once per frame until it holds
    std::function<bool()> predicate;
};

struct RoutineTask;

// A step sequence written as a C++20 coroutine: `co_await Seconds{0.5f}; … co_await NextFrame{};`. Making a
// routine runs nothing; it starts when a component (or the global runner) starts it, and then runs up to its
// first wait at once. Awaiting another routine runs it as a sub-step and resumes when it ends.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Hands the coroutine frame over to its runner.
    Handle Release() { return std::exchange(handle_, {}); }

    struct SubAwaiter;
    SubAwaiter operator co_await() && noexcept;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// How a running routine is named to stop it; 0 names none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Registers the current innermost coroutine of the task as waiting; defined by the scheduler.
void BeginWait(RoutineTask* task, std::coroutine_handle<> waiter, WaitRequest request);

struct WaitAwaiter {
    RoutineTask* task;
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { BeginWait(task, waiter, std::move(request)); }
    void await_resume() const noexcept {}
};
} // namespace detail

struct Routine::promise_type {
    RoutineTask* task = nullptr;          // the started run this frame belongs to
    std::coroutine_handle<> continuation; // the routine awaiting this one as a sub-step
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            auto next = self.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) { return {task, {detail::WaitKind::NextFrame, 0, {}}}; }
    detail::WaitAwaiter await_transform(EndOfFrame) { return {task, {detail::WaitKind::EndOfFrame, 0, {}}}; }
    detail::WaitAwaiter await_transform(Seconds s) { return {task, {detail::WaitKind::Seconds, s.seconds, {}}}; }
    detail::WaitAwaiter await_transform(RealSeconds s) {
        return {task, {detail::WaitKind::RealSeconds, s.seconds, {}}};
    }
    detail::WaitAwaiter await_transform(Until u) {
        return {task, {detail::WaitKind::Until, 0, std::move(u.predicate)}};
    }
    Routine::SubAwaiter await_transform(Routine&& sub) noexcept;
};

struct Routine::SubAwaiter {
    Routine sub;
    bool await_ready() const noexcept { return !sub.handle_; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept {
        auto& promise = sub.handle_.promise();
        promise.task = parent.promise().task;
        promise.continuation = parent;
        return sub.handle_;
    }
    void await_resume() {
        if (sub.handle_ && sub.handle_.promise().exception) {
            std::rethrow_exception(sub.handle_.promise().exception);
        }
    }
};

inline Routine::SubAwaiter Routine::operator co_await() && noexcept {
    return SubAwaiter{std::move(*this)};
}
inline Routine::SubAwaiter Routine::promise_type::await_transform(Routine&& sub) noexcept {
    return SubAwaiter{std::move(sub)};
}

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

} // namespace engine
