#pragma once

#include "platform/engine/renderer.h"
#include "platform/engine/text_style.h"

#include <string>

namespace engine {

/// A text at its object's place, in the world or on a canvas. It always faces the screen and is measured in
/// design pixels, which keeps it sharp at every window size; it follows the object's scale and its turn about z.
class Text final : public Renderer {
public:
    Text() = default;
    Text(std::string content, const TextStyle& look, float widthLimit = 0)
        : text(std::move(content)), style(look), maxWidth(widthLimit)
    {
    }

    std::string text;
    /// `style.align` names the point of the text that lies on the object's position.
    TextStyle style;
    /// Design pixels beyond which `style.overflow` applies; 0 sets no limit.
    float maxWidth = 0;

    void draw(const DrawContext& context) const override;
};

/// `style` with all its colours multiplied by `tint`, the outline's only by its alpha.
TextStyle tinted(TextStyle style, Color tint);

}  // namespace engine
