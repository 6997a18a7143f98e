// Generation-checked handles to objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Something that a Ref can point to.
class Referable {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // 0 is never handed out

        bool operator==(const Id&) const = default;
    };

    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False from the moment of destruction, although the memory lasts to the end of the frame.
    bool exists() const { return id_.generation != 0; }
    Id id() const { return id_; }

    static Referable* find(Id id);
    /// Throws when there is none: using a dead handle is a programming error.
    static Referable& require(Id id);

protected:
    Referable();
    ~Referable() { retire(); }

    /// From here on every handle to this tests false.
    void retire();

private:
    Id id_;
};

/// A handle that can be kept across frames. It tests false once its target is destroyed, and never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : id_(target.id()) {}
    Ref(T* target) : id_(target != nullptr ? target->id() : Referable::Id{}) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get())
    {
    }

    T* get() const { return static_cast<T*>(Referable::find(id_)); }
    T& operator*() const { return static_cast<T&>(Referable::require(id_)); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Referable::find(id_) != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    Referable::Id id_;
};

}  // namespace engine
