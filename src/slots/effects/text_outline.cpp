/*
 * Outlines a text with eight copies drawn behind it. They are created in the first frame; each
 * late frame then copies the text's current content and style to them and sets them around it.
 */
#include "slots/effects/text_outline.h"

using namespace engine;

namespace {

constexpr std::array<Vec2, 8> kOffsets{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

}  // namespace

void TextOutline::onFirstFrame()
{
    textMesh = object().require<Text>();
    for (std::size_t i = 0; i < kOffsets.size(); ++i) {
        Object& outline = object().addChild("outline");
        outline.behindParent = true;
        outline.add<Text>().material() = textMesh->material();
    }
}

void TextOutline::onLateFrame()
{
    const Camera* view = Camera::main();
    if (view == nullptr) {
        return;
    }
    // The shift is made in screen space, so the outline keeps its width in pixels however near the
    // camera is.
    const Vec3 onScreen = view->worldToScreen(object().position());
    // Squared, because the copies overlap and would otherwise outlast a text that fades.
    outlineColor.a = textMesh->style.color.a * textMesh->style.color.a;

    std::size_t index = 0;
    // Takes every child for a copy, so any other child would be restyled and moved too.
    for (Object* outline : object().children()) {
        imitate(outline->require<Text>());
        outline->setPosition(view->screenToWorld(onScreen + Vec3{kOffsets[index++ % kOffsets.size()] * width(), 0}));
    }
}

float TextOutline::width() const
{
    const bool isLarge = glm::max(screenSize().x, screenSize().y) > static_cast<float>(doubleResolution);
    return resolutionDependant && isLarge ? 2 * pixelSize : pixelSize;
}

void TextOutline::imitate(Text& copy) const
{
    copy.text = textMesh->text;
    copy.maxWidth = textMesh->maxWidth;
    copy.order = textMesh->order;
    copy.style = textMesh->style;
    // Has to follow the copying of the style, which brings the text's own colour along.
    copy.style.color = outlineColor;
    copy.style.shade.reset();
}
