// Timed routines: member functions of a component that wait, and read as the timeline that they are.
//
//     Routine Lamp::blink()
//     {
//         light->enabled = false;
//         co_await seconds(kDarkSeconds);
//         light->enabled = true;
//     }
//
// Take a routine's parameters by value: a reference would not outlive the first wait.
#pragma once

#include "platform/engine/handle.h"

#include <coroutine>
#include <utility>
#include <variant>

namespace engine {

struct Seconds {
    float length = 0;
};

/// `co_await seconds(s)` goes on in the first later frame that is at least s seconds away.
constexpr Seconds seconds(float length)
{
    return {length};
}

/// Work that ends by itself in some later frame, such as a web request. A routine can await it.
class Pending {
public:
    virtual bool isDone() const = 0;

protected:
    ~Pending() = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Until {
            double time = 0;
        };

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds delay) { return waitFor(Until{now + delay.length}); }
        // g++ 12 miscompiles temporaries inside a co_await, so these two take only what has a name.
        std::suspend_always await_transform(Routine& nested) { return waitFor(&nested); }
        std::suspend_always await_transform(Pending& work) { return waitFor(&work); }

        using Wait = std::variant<std::monostate, Until, Routine*, Pending*>;

        std::suspend_always waitFor(Wait next)
        {
            wait = next;
            return {};
        }

        Wait wait;
        double now = 0;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait if the last one is over, and no further once `owner` is destroyed.
    /// True when the routine has ended.
    bool advance(double now, const Referable& owner);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    bool isWaitOver(double now, const Referable& owner);

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
