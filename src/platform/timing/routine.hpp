#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace inkpaw {

/// `co_await Seconds{0.5f}` waits that much game time, and at least one frame.
struct Seconds {
    float value;
};

/// `co_await NextFrame{}` waits one frame, whatever the time scale.
struct NextFrame {};

/// Timed behaviour written top to bottom, for `Scheduler::Run`. It outlives the call that made it, so it takes its
/// parameters by value, or by reference only to what outlives it; a lambda with captures cannot be one.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
        std::suspend_always await_transform(NextFrame /*frame*/) { return await_transform(Seconds{0.0f}); }

        float wait = 0.0f;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the next wait and returns its length in seconds. Passes on what the routine throws.
    float Resume() {
        _handle.resume();
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
        return _handle.promise().wait;
    }
    bool done() const { return _handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace inkpaw
