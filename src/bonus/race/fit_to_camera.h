#pragma once

#include "platform/engine.h"

/// Scales a background so that it covers the view of the orthographic main camera, from the view's left edge.
/// It ends up at the camera's own depth, so it needs a low `order` to be drawn first.
class FitToCamera final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> BgSprite;

private:
    void onCreate() override;
};
