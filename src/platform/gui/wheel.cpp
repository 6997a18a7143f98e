/*
 * Turns a panel by hand or by a spin, both through turnTo(), which drops the selection and ticks
 * when the notch changes. A press starts a new Swipe, each drag adds its step, and a release that
 * is fast enough goes on to spin(). That draws the winner at once and lays out a curve, which
 * onAnimate() follows until select() reports the slice at the top.
 */
#include "platform/gui/wheel.h"

#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

#include <cmath>

namespace gui {
namespace {

using namespace engine;

// Design pixels a second.
constexpr float kWeakestFlick = 100;
// The speed of a flick is divided by this to give its strength, so 900 gives 0.5.
constexpr float kStrongestFlick = 1800;

constexpr float kFewestTurns = 2;
constexpr float kMostTurns = 5;
constexpr float kShortestCoast = 3.2F;
constexpr float kLongestCoast = 4.6F;
constexpr float kSnapSeconds = 0.35F;
/// The coast ends at most this share of a slice from the middle of the one that wins.
constexpr float kWidestMiss = 0.42F;

}  // namespace

void Wheel::rearm()
{
    armed_ = true;
    onRearmed();
}

bool Wheel::contains(Vec2 point) const
{
    return armed_ && !spin_ && PressArea::contains(point);
}

void Wheel::onPress(Vec2 point)
{
    swipe_ = Swipe{object().toLocal({point, 0})};
}

void Wheel::onDrag(Vec2 point)
{
    turnTo(angle_ + swipe_.moveTo(object().toLocal({point, 0}), timeSinceStart()));
}

void Wheel::onRelease(Vec2 point, bool /*inside*/)
{
    onDrag(point);
    // A slow or cancelled release leaves the wheel armed, at the angle where the drag ended.
    if (swipe_.speed() >= kWeakestFlick && !input().pointer().cancelled) {
        spin(swipe_.direction(), swipe_.speed() / kStrongestFlick);
    }
}

void Wheel::spin(int direction, float strength)
{
    const auto turns = static_cast<int>(std::lround(interpolate(kFewestTurns, kMostTurns, strength)));
    const int slices = turns * sliceCount() + rng().integer(0, sliceCount());
    // From notch 2 with 8 slices, 29 slices clockwise end at notch 31, which is 1395 degrees.
    const float rest = static_cast<float>(notch() + direction * slices) * sliceAngle();
    // With slices of 45 degrees the miss is at most 18.9, under half a slice, so the coast already
    // ends on the winner's notch.
    const float miss = rng().between(-kWidestMiss, kWidestMiss) * sliceAngle();
    const float coast = interpolate(kShortestCoast, kLongestCoast, strength);
    const float seconds = coast + kSnapSeconds;

    spin_ = Spin{.angle = {{0, angle_}, {coast, rest + miss, Ease::Out}, {seconds, rest}}, .seconds = seconds};
    armed_ = false;
    deselect();
    onSpin();
}

void Wheel::onAnimate()
{
    if (!spin_) {
        return;
    }
    spin_->elapsed += frameTime();
    turnTo(spin_->angle(spin_->elapsed));
    if (spin_->elapsed >= spin_->seconds) {
        // Cleared first, so that the handlers called by select() find no spin under way.
        spin_.reset();
        select();
    }
}

void Wheel::turnTo(float angle)
{
    const int before = notch();
    angle_ = angle;
    // Only the panel's rotation is wrapped. angle_ runs on over whole turns, so notch() does not
    // jump at 360.
    panel_->localRotation = eulerAngles(0, 0, std::fmod(angle, 360.0F));
    if (notch() != before) {
        deselect();
        onTick(notch() > before);
    }
}

int Wheel::notch() const
{
    return static_cast<int>(std::lround(angle_ / sliceAngle()));
}

// With 8 slices, notch 31 selects child 1 and notch -3 child 3. The outer remainder turns 8 into
// 0.
void Wheel::select()
{
    // Turning clockwise brings the slices to the top in reverse order.
    const int top = (sliceCount() - notch() % sliceCount()) % sliceCount();
    selected_ = panel_->children().at(top)->require<Control>();
    raise(object(), "OnControlSelected", Ref<Wheel>{this}, selected_);
    onSelected(*this, *selected_);
}

void Wheel::deselect()
{
    if (const Ref<Control> slice = std::exchange(selected_, nullptr)) {
        raise(object(), "OnControlDeselected", Ref<Wheel>{this}, slice);
        onDeselected(*this, *slice);
    }
}

}  // namespace gui
