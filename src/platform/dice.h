// Six-sided dice that tumble in a tray under the world's gravity.
#pragma once

#include "platform/engine/world.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dice {

/// Where the faces with one to six pips look, in a die's own space. A die's model must agree.
inline constexpr std::array<engine::Vec3, 6> kFaceNormals{
    {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};

/// A closed box, the middle of whose floor is the world's origin.
struct Tray {
    engine::Vec3 size{0};
    /// The length of a die's edge.
    float dieSize = 1;
};

class Simulation;

/// Throws the dice of its scene and reads them. Every throw comes to rest with all dice flat on the floor.
class Table final : public engine::Component {
public:
    static constexpr int valueMultiplier = 1000;

    explicit Table(const Tray& tray);
    ~Table() override;

    /// The look of each kind of die: a cube of the tray's `dieSize` around its object's position.
    std::map<std::string, engine::Template, std::less<>> kinds;

    /// From a throw until its dice rest, and before the first frame step.
    bool isRolling() const { return rolling_; }
    /// Removes all dice.
    void clear();
    /// Lets dice go from `from` one after another, each with a push and a random spin. The notation for two is "2d6".
    void roll(std::string_view notation, const std::string& kind, engine::Vec3 from, engine::Vec3 force);
    /// The pips on top of the dice of a kind, or of all for an empty one, times `valueMultiplier`.
    int value(std::string_view kind) const;

private:
    struct Waiting {
        std::string kind;
        engine::Vec3 from;
        engine::Vec3 force;
    };

    struct Die {
        std::string kind;
        engine::Ref<engine::Object> object;
    };

    void onFrame() override;
    void release(const Waiting& die);

    std::unique_ptr<Simulation> simulation_;
    std::deque<Waiting> waiting_;
    std::vector<Die> dice_;  // in the order of the simulation's bodies
    float untilRelease_ = 0;
    bool rolling_ = true;
};

/// The scene's table; throws if it has none.
Table& table();

}  // namespace dice
