/*
 * Describes a die as a template, whose function dresses an object with a shadow, a lit cube and a
 * child for varnish and outline. One RoundedCube shapes them all, and one light direction serves
 * both shadow and gloss.
 */
#include "scenes/dice/die.h"

#include "scenes/dice/rounded_cube.h"
#include "scenes/kit/style.h"

#include <cmath>

namespace scenes {
namespace {

using namespace engine;

constexpr float kRounding = 0.16F;  // of the die's size

/// Makes its object's mesh a coat of varnish, which shows only where it mirrors the light into the camera.
class Varnish final : public Component {
public:
    explicit Varnish(Vec3 light) : light_(light) {}

private:
    static constexpr float kSharpness = 36;
    static constexpr float kStrength = 0.75F;

    void onLateFrame() override
    {
        const Vec3 toCamera = glm::normalize(Camera::main()->object().position() - object().position());
        // Points halfway between the camera and the light, in the space of the mesh's normals. A
        // normal 10 degrees off it has a dot product of 0.985, which to the power of 36 is 0.58,
        // and so gets an alpha of about 0.43.
        const Vec3 mirroring = glm::normalize(object().toLocal(object().position() + toCamera - light_));
        Mesh& coat = *object().require<MeshRenderer>().mesh;
        coat.colors.clear();
        for (const Vec3& normal : coat.normals) {
            coat.colors.push_back(
                kCream.withAlpha(kStrength * std::pow(clamp01(glm::dot(normal, mirroring)), kSharpness)));
        }
    }

    Vec3 light_;
};

void addMesh(Object& object, const RoundedCube& cube, const Material& material)
{
    auto& renderer = object.add<MeshRenderer>();
    // Each renderer gets a mesh of its own, because Varnish rewrites the colours of the one on its
    // object.
    renderer.mesh = std::make_shared<Mesh>(cube.mesh());
    renderer.material() = material;
}

}  // namespace

Template redDie(float size, Vec3 light)
{
    return {"Die", [cube = RoundedCube{size, size * kRounding}, light](Object& die) {
                die.add<CubeShadow>(cube, kNight.withAlpha(0.7F), light).order = kShadowOrder;
                addMesh(die, cube, {Shader::Lit, image("dice/faces")});

                Object& finish = die.addChild("Finish");
                addMesh(finish, cube, {});
                finish.add<Varnish>(light);
                finish.add<CubeOutline>(cube, kInk);
            }};
}

}  // namespace scenes
