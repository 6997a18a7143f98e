/*
 * Draws controls and answers for them in the same call, with no lasting object per control. The
 * engine wraps the calls in beginPass() and endPass(), with beginStep() before each component.
 * Controls go through offer(), which notes their place in shown_ and compares it with the pointer.
 * held_ and focused_ outlive a pass and know a control by its place on the screen, so one that
 * moves loses its press or focus. groups_ is a stack of origins and clips, with the whole screen
 * at the bottom.
 */
#include "platform/engine/gui.h"

#include "platform/engine/runtime.h"
#include "platform/engine/sound.h"
#include "platform/engine/strings.h"
#include "platform/engine/text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kCaretPeriod = 1;

Rect sized(Rect area, const GuiStyle& style)
{
    area.height = style.fixedHeight > 0 ? style.fixedHeight : area.height;
    return area;
}

void edit(std::string& text, std::string_view typed, std::size_t maxLength)
{
    // In UTF-8 the bytes after a character's first have the top bits 10. "é" is C3 A9, of which
    // only C3 counts, so lengths are in characters and not in bytes.
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80; };
    while (!typed.empty()) {
        const std::string_view before = typed;
        const char32_t character = takeCharacter(typed);
        if (character == '\b' && !text.empty()) {
            // Searches backwards for the last first byte; base() lies one past it, hence the - 1.
            // Stopping short of the front means that the first byte is taken if no other fits, so
            // the erase stays inside the text.
            text.erase(std::find_if(text.rbegin(), std::prev(text.rend()), startsCharacter).base() - 1, text.end());
        } else if (!isControl(character) && character != U'\uFFFD' &&
                   static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter)) < maxLength) {
            // Copies the bytes that takeCharacter() has consumed, so nothing needs to be encoded
            // again.
            text += before.substr(0, before.size() - typed.size());
        }
    }
}

}  // namespace

Vec2 Gui::pointer() const
{
    // Undoes toScreen(): with a scale of 2 and a group at 30, a pointer at pixel 200 is at 70.
    return pointer_.position / scale_ - groups_.back().origin;
}

void Gui::label(Rect area, const Image& picture)
{
    if (picture) {
        // The smaller ratio wins: a picture of 200 by 100 in a square of 100 has 0.5 and 1, and is
        // shown at 100 by 50 in the centre.
        const Vec2 fit = area.size() / picture.size();
        drawing_.addImage(toScreen(), Rect::around(area.centre(), picture.size() * std::min(fit.x, fit.y)), picture,
                          color * contentColor);
    }
}

void Gui::box(Rect area, std::string_view text, const GuiStyle& style)
{
    drawBackground(sized(area, style), style, false);
    drawText(sized(area, style), text, style);
}

void Gui::picture(Rect area, const Image& image)
{
    drawing_.addImage(toScreen(), area, image, color);
}

bool Gui::button(Rect area, std::string_view text)
{
    // Fixed before the control is offered, so that the place that takes the press is the one that
    // is drawn.
    area = sized(area, skin().button);
    const bool clicked = buttonFrame(area, text);
    drawText(area, text, skin().button);
    return clicked;
}

bool Gui::button(Rect area, const Image& picture, std::string_view controlName)
{
    area = sized(area, skin().button);
    const bool clicked = buttonFrame(area, controlName);
    label(area.inset(skin().button.padding), picture);
    return clicked;
}

bool Gui::buttonFrame(Rect area, std::string_view name)
{
    const Use use = offer(area, name);
    if (use.held && pointer_.pressed) {
        playSound(skin().pressSound);
    }
    drawBackground(area, skin().button, use.held);
    return use.clicked;
}

float Gui::horizontalSlider(Rect area, float value, float left, float right)
{
    const Use use = offer(area, "Slider");
    const Vec2 thumb{area.height};
    // The thumb is a square as high as the area, and its centre stays half a thumb from either
    // end. For an area 100 wide and 20 high it travels from 10 to 90, and a pointer at 50 gives
    // the middle value.
    const Rect travel = area.inset({thumb.x / 2, 0});
    if (use.held) {
        value = interpolate(left, right, (pointer().x - travel.x) / travel.width);
    }
    drawBackground(area, skin().slider, false);
    // Uses the value just changed, so the thumb follows in the same pass. `left` and `right` must
    // differ, as their distance is the divisor.
    const float x = interpolate(travel.x, travel.right(), (value - left) / (right - left));
    drawBackground(Rect::around({x, area.centre().y}, thumb), skin().sliderThumb, use.held);
    return value;
}

void Gui::textField(Rect area, std::string& text, std::size_t maxLength)
{
    const GuiStyle& style = skin().textField;
    area = sized(area, style);
    const Use use = offer(area, "TextField");
    if (use.held || !focused_) {
        focused_ = use.place;
    }
    const bool focused = focused_ == use.place;
    if (focused) {
        edit(text, typed_, maxLength);
    }
    drawBackground(area, style, focused);
    // The caret shows in the first half of each period: at 3.2 seconds it is there, at 3.7 it is
    // not.
    drawText(area, text, style, focused && std::fmod(timeSinceStart(), kCaretPeriod) < kCaretPeriod / 2);
}

void Gui::beginGroup(Rect area, const GuiStyle& style)
{
    drawBackground(area, style, false);
    // Origins add up before the scale, while clips are in pixels: a group at 20 inside one at 10
    // starts at 30, and at a scale of 2 its clip starts at 60. Cutting with the outer clip keeps
    // an inner group from drawing beyond its parent.
    const Rect placed = area.moved(groups_.back().origin);
    groups_.push_back({placed.corner(), placed.scaled(scale_).intersection(groups_.back().clip)});
    drawing_.setClip(groups_.back().clip);
}

void Gui::endGroup()
{
    // The bottom entry stays even if endGroup() is called once too often, as groups_.back() is
    // read everywhere.
    if (groups_.size() > 1) {
        groups_.pop_back();
    }
    drawing_.setClip(groups_.back().clip);
}

Gui::Use Gui::offer(Rect area, std::string_view name)
{
    const Rect place = area.moved(groups_.back().origin).scaled(scale_).intersection(groups_.back().clip);
    // A control that is clipped away entirely is not recorded and cannot be pressed.
    if (place.isEmpty()) {
        return {.place = place};
    }
    shown_.push_back({std::string{name}, place});
    const bool hovered = place.contains(pointer_.position);
    if (pointer_.pressed && hovered) {
        held_ = place;  // of two that overlap, the one drawn later wins
    }
    const bool mine = held_ == place;
    // Holding does not need the pointer to be over the control, so a slider follows one that has
    // slid off. A click needs both: the press began here, and the release is here too.
    return {place, mine && pointer_.held, mine && hovered && pointer_.released && !pointer_.cancelled};
}

Mat4 Gui::toScreen() const
{
    // The right-hand matrix acts first: a point at 5 in a group at 10 with a scale of 2 lands on
    // 30.
    return scaling({scale_, 1}) * translation({groups_.back().origin, 0});
}

void Gui::drawBackground(Rect area, const GuiStyle& style, bool active)
{
    const Image& image = active && style.activeBackground ? style.activeBackground : style.background;
    drawing_.addImage(toScreen(), area, image, color * backgroundColor);
}

void Gui::drawText(Rect area, std::string_view text, const GuiStyle& style, bool caret)
{
    drawing_.addText({
        .text = std::string{text},
        .style = tinted(style.text, color * contentColor),
        .box = area.inset(style.padding),
        .placement = {groups_.back().origin * scale_, {scale_.x, 0}, {0, scale_.y}},
        .sharpScale = scale_.y,
        .caret = caret,
    });
}

void Gui::beginPass(const Pointer& pointer, std::string_view typed, Vec2 screenSize)
{
    pointer_ = pointer;
    typed_ = typed;
    shown_.clear();
    drawing_.reset(screenSize);
    groups_.front().clip = Rect::at({0, 0}, screenSize);
}

void Gui::beginStep()
{
    color = backgroundColor = contentColor = kWhite;
    skin_ = &sceneSkin;
    scale_ = Vec2{1};
    // Closes groups that the component before has left open.
    groups_.resize(1);
    drawing_.clearClip();
}

void Gui::endPass()
{
    // Only now, since offer() needs held_ to match a release with its press.
    if (!pointer_.held) {
        held_.reset();
    }
    if (focused_ && std::ranges::find(shown_, *focused_, &Shown::area) == shown_.end()) {
        focused_.reset();
    }
}

void Gui::reset()
{
    sceneSkin = {};
    shown_.clear();
    held_.reset();
    focused_.reset();
}

bool Gui::hasControlAt(Vec2 point) const
{
    return std::ranges::any_of(shown_, [&](const Shown& control) { return control.area.contains(point); });
}

void Gui::listControls(std::vector<Control>& controls) const
{
    for (auto control = shown_.begin(); control != shown_.end(); ++control) {
        const Vec2 centre = control->area.centre();
        // Only later controls are compared, in line with offer(), where the later of two takes the
        // press.
        if (std::none_of(control + 1, shown_.end(), [&](const Shown& later) { return later.area.contains(centre); })) {
            controls.push_back({control->name, centre});
        }
    }
}

}  // namespace engine
