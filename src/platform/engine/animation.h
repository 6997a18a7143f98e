#pragma once

#include "platform/engine/component.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

/// Back overshoots and settles.
enum class Ease { In, Out, InOut, Back };

/// Shapes a fraction from 0 to 1.
float ease(Ease shape, float fraction);

/// A number over time. It holds its first and its last value outside its keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease approach = Ease::InOut;  // from the key before
    };

    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    float operator()(float time) const;

private:
    std::vector<Key> keys_;
};

struct Clip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    /// Poses the animated object for a time from 0 to `seconds`. The last pose stays.
    std::function<void(Object&, float)> pose;
};

/// Plays one of its clips at a time on its object.
class Animator final : public Component {
public:
    Animator() = default;
    /// With a clip that starts afresh whenever the object becomes active.
    explicit Animator(Clip automatic);

    std::vector<Clip> clips;
    float speed = 1;

    bool has(std::string_view name) const;
    /// Starts a clip from its beginning; an error line if there is none of that name.
    void play(std::string_view name);

private:
    void onCreate() override { onActivate(); }
    void onActivate() override;
    void onAnimate() override;

    std::optional<std::size_t> playing_;
    float time_ = 0;
    bool automatic_ = false;
};

}  // namespace engine
