#pragma once

#include "platform/engine.h"

/// Outlines a text that the main camera sees, by a fixed number of screen pixels, with eight copies behind it.
/// The copies are the children of the text's object, which must have no others.
class TextOutline : public engine::Component {
public:
    float pixelSize = 1;
    /// Its alpha follows the text's.
    engine::Color outlineColor = engine::kBlack;
    /// Doubles the width on a screen that is wider or taller than `doubleResolution` pixels.
    bool resolutionDependant = false;
    int doubleResolution = 1024;

protected:
    void onFirstFrame() override;
    void onLateFrame() override;

private:
    float width() const;
    void imitate(engine::Text& copy) const;

    engine::Ref<engine::Text> textMesh;
};
