#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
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
// Checked once per frame until it holds.
//
// GCC 12 destroys a lambda that is written inside a co_await expression twice when the lambda holds anything
// with a destructor (a captured string or shared pointer): what it captured is freed while the wait still uses
// it. So a predicate passed as a temporary must be trivially destructible (capture by reference or plain
// values); a lambda that owns things is named first and passed by name. The same holds for lambdas passed to a
// routine that is awaited. Until is a class, not an aggregate, for the same compiler.
class Until {
public:
    template <class Predicate> explicit Until(Predicate&& predicate) : predicate(std::forward<Predicate>(predicate)) {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
        using Plain = std::remove_cvref_t<Predicate>;
        static_assert(std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<Plain> ||
                          std::is_same_v<Plain, std::function<bool()>>,
                      "name a predicate lambda that owns captures before co_await Until(...) (see Routine.h)");
#endif
    }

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

// The awaiters and the wait request below have constructors on purpose: GCC 12 destroys an aggregate temporary
// that stands in a co_await expression twice, which freed what a waiting predicate captured.
struct WaitRequest {
    WaitRequest() = default;
    WaitRequest(WaitKind kind_, double seconds_, std::function<bool()> predicate_ = {})
        : kind(kind_), seconds(seconds_), predicate(std::move(predicate_)) {}

    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Registers the current innermost coroutine of the task as waiting; defined by the scheduler.
void BeginWait(RoutineTask* task, std::coroutine_handle<> waiter, WaitRequest request);

class WaitAwaiter {
public:
    WaitAwaiter(RoutineTask* task, WaitRequest request) : task_(task), request_(std::move(request)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { BeginWait(task_, waiter, std::move(request_)); }
    void await_resume() const noexcept {}

private:
    RoutineTask* task_;
    WaitRequest request_;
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

    detail::WaitAwaiter await_transform(NextFrame) {
        return detail::WaitAwaiter(task, detail::WaitRequest(detail::WaitKind::NextFrame, 0));
    }
    detail::WaitAwaiter await_transform(EndOfFrame) {
        return detail::WaitAwaiter(task, detail::WaitRequest(detail::WaitKind::EndOfFrame, 0));
    }
    detail::WaitAwaiter await_transform(Seconds s) {
        return detail::WaitAwaiter(task, detail::WaitRequest(detail::WaitKind::Seconds, s.seconds));
    }
    detail::WaitAwaiter await_transform(RealSeconds s) {
        return detail::WaitAwaiter(task, detail::WaitRequest(detail::WaitKind::RealSeconds, s.seconds));
    }
    detail::WaitAwaiter await_transform(Until&& u) {
        return detail::WaitAwaiter(task, detail::WaitRequest(detail::WaitKind::Until, 0, std::move(u.predicate)));
    }
    Routine::SubAwaiter await_transform(Routine&& sub) noexcept;
};

struct Routine::SubAwaiter {
    explicit SubAwaiter(Routine routine) noexcept : sub(std::move(routine)) {}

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
    return SubAwaiter(std::move(*this));
}
inline Routine::SubAwaiter Routine::promise_type::await_transform(Routine&& sub) noexcept {
    return SubAwaiter(std::move(sub));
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
