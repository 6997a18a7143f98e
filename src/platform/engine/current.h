#pragma once

#include <stdexcept>

namespace engine {

/// Base of a service of which a run of the game has exactly one. Whoever starts the run owns it, and
/// `T::current()` finds it for as long as it lives; the next run starts with a new one.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current()
    {
        if (instance == nullptr) {
            throw std::logic_error("a service was used outside a run of the game");
        }
        return static_cast<T&>(*instance);
    }

protected:
    Current()
    {
        if (instance != nullptr) {
            throw std::logic_error("only one game can run in a process at a time");
        }
        instance = this;
    }

    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace engine
