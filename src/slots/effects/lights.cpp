/*
 * Lets a light be tuned by sliders or made to flicker. The slider callback only stores values in
 * the fields, and the next frame callback writes them to the light, so code that sets a field has
 * the same effect as a slider.
 */
#include "slots/effects/lights.h"

using namespace engine;

namespace {

constexpr Rect kIntensitySlider{50, 25, 100, 30};
constexpr Rect kColorSlider{50, 75, 100, 30};
constexpr Rect kSpotAngleSlider{50, 125, 100, 30};

// Neighbouring branches agree where they meet, so the colour never jumps: place 2 gives pure green
// from either side. At 3.25 the fourth branch gives {0, 0.75, 1}, a cyan leaning to blue.
Color rainbow(float place)
{
    if (place <= 1) {
        return {1, place, 0};
    }
    if (place <= 2) {
        return {2 - place, 1, 0};
    }
    if (place <= 3) {
        return {0, 1, place - 2};
    }
    if (place <= 4) {
        return {0, 4 - place, 1};
    }
    return {place - 4, 0, 1};
}

}  // namespace

void LightControl::ColorPick()
{
    object().require<Light>().color = rainbow(light_color);
}

void LightControl::onFrame()
{
    auto* light = object().get<Light>();
    if (light == nullptr) {
        return;
    }
    ColorPick();
    light->intensity = light_intensity;
    if (light->kind == Light::Kind::Spot) {
        light->spotAngle = light_spotangle;
    }
}

void LightControl::onGui(Gui& gui)
{
    light_intensity = gui.horizontalSlider(kIntensitySlider, light_intensity, 0, 1);
    light_color = gui.horizontalSlider(kColorSlider, light_color, 0, 5);
    if (const auto* light = object().get<Light>(); light != nullptr && light->kind == Light::Kind::Spot) {
        light_spotangle = gui.horizontalSlider(kSpotAngleSlider, light_spotangle, 20, 50);
    }
}

void StrobeLight::onFirstFrame()
{
    // Started by name, so the string has to match the entry in messages().
    call("Flicker");
}

Routine StrobeLight::Flicker()
{
    const Ref<Light> light = object().require<Light>();
    while (true) {
        light->enabled = false;
        co_await seconds(time);
        light->enabled = true;
        co_await seconds(time);
    }
}

const MessageTable& StrobeLight::messages() const
{
    static const MessageTable table{{"Flicker", &StrobeLight::Flicker}};
    return table;
}
