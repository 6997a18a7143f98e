/*
 * Assembles the shared controls from nine-patch images, sounds and the common lettering. Buttons,
 * dialogs and the immediate-mode skin draw on the same image helpers, so a change to one of those
 * shows in all of them. Buttons and dialogs are stage groups, which lets a clip scale a whole one
 * about its centre.
 */
#include "scenes/kit/widgets.h"

#include "platform/engine/engine.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"

namespace scenes {

using namespace engine;

ButtonFaces buttonFaces(ButtonColor color)
{
    // In the order of `ButtonColor`, whose value is the index, so the two must change together.
    // `at` throws for a value beyond the last sheet.
    constexpr std::array kSheets{"common/button_green", "common/button_gold", "common/button_plum",
                                 "common/button_red"};
    const std::vector<Image> faces = image(kSheets.at(static_cast<std::size_t>(color))).ninePatch(20).cells(2);
    return {faces[0], faces[1]};
}

Image panelImage()
{
    return image("common/panel").ninePatch(48);
}

Image plateImage()
{
    return image("common/plate").ninePatch(16);
}

const SoundClip* clickSound()
{
    return sound("common/click");
}

Button& addButton(const Stage& stage, const ButtonLayout& layout, std::function<void()> action)
{
    constexpr float kLabelMargin = 14;

    const ButtonFaces faces = buttonFaces(layout.color);
    const Stage face = stage.group(layout.name, layout.at);
    // The face is drawn by the group's own object and the label by its child, so moving, scaling
    // or hiding that object takes both along.
    face.object().add<SpriteRenderer>(face.sprite(faces.up)).stretchedSize = layout.size;
    // The margin is taken off both ends: the default width of 170 leaves 142 for the label.
    face.text("Label", layout.label, labelStyle(22), layout.at - Vec2{0, 1}, layout.size.x - 2 * kLabelMargin);

    auto& button = face.object().add<Button>(layout.size, layout.name, std::move(action));
    button.pressedImage = faces.down;
    button.pressSound = clickSound();
    return button;
}

Dialog addDialog(const Stage& stage, std::string name, std::string heading, Rect area)
{
    const Stage whole = stage.group(std::move(name));
    whole.object().setActive(false);
    whole.object().add<Veil>(kDusk);
    // Covers the whole design area, not just the panel, so presses beside the panel are taken too.
    whole.object().add<PressArea>(kDesignSize);

    const Stage content = whole.group("Panel", area.centre());
    // The clip sits on the inner group, so the panel grows about its own centre while the veil and
    // the press area keep their size.
    content.object().add<Animator>(popIn());
    content.picture("Frame", panelImage(), area.centre(), area.size());
    // The ribbon's centre lies 6 pixels below the panel's upper edge. The heading is raised by the
    // same 6, which centres it on the edge itself.
    const Vec2 top{area.centre().x, area.y + 6};
    content.picture("Ribbon", image("common/ribbon"), top);
    content.text("Heading", std::move(heading), headingStyle(30), top - Vec2{0, 6}, 250);
    return {whole.object(), content};
}

Camera& addCamera(std::string name, Vec3 position, Quat rotation)
{
    Object& object = world().create(std::move(name), position);
    object.localRotation = rotation;
    return object.add<Camera>();
}

SoundSource& addMusic(Object& owner, std::string_view name, float volume)
{
    auto& music = owner.add<SoundSource>(sound(name), volume);
    music.loop = true;
    music.playsAtStart = true;
    return music;
}

GuiSkin orchardSkin()
{
    const ButtonFaces green = buttonFaces(ButtonColor::Green);
    const ButtonFaces gold = buttonFaces(ButtonColor::Gold);
    // A copy of the label style that wraps, with its lines closer together, for captions that need
    // more than one line.
    TextStyle buttonText = labelStyle(17);
    buttonText.overflow = Overflow::Wrap;
    buttonText.lineSpacing = 0.85F;
    return {
        .label = {.text = {.font = Font::Heavy}},
        .button = {.background = green.up, .activeBackground = green.down, .text = buttonText, .padding = {8, 4}},
        .textField = {.background = plateImage(), .text = {.color = kCream, .align = Align::Left}, .padding = {8, 2}},
        .slider = {.background = plateImage()},
        .sliderThumb = {.background = gold.up, .activeBackground = gold.down},
        .pressSound = clickSound(),
    };
}

void useSkin(GuiSkin skin)
{
    // Replaces the scene's skin as a whole, so a later call discards everything an earlier one
    // set.
    Engine::current().gui().sceneSkin = std::move(skin);
}

}  // namespace scenes
