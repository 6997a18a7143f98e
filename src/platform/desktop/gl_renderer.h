#pragma once

#include "platform/desktop/batcher.h"
#include "platform/engine/engine.h"

#include <optional>

namespace desktop {

/// Draws the engine's frames with OpenGL ES 2. It needs a Window to live in.
class GlRenderer {
public:
    explicit GlRenderer(engine::Engine& engine);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    void drawFrame();
    /// The window's pixels as drawFrame() left them.
    Bitmap readFrame() const;
    /// Of the last frame.
    std::size_t drawCalls() const { return batcher_ ? batcher_->batches().size() : 0; }

private:
    void submit(const Batch& batch) const;

    engine::Engine& engine_;
    Fonts fonts_;
    /// Made anew for each scene and density, so that only what they need is in memory.
    std::optional<Batcher> batcher_;
    std::pair<std::string, int> batcherMadeFor_;
    float glyphScale_ = 0;
    int largestTexture_ = 0;
    unsigned program_ = 0;
    unsigned buffer_ = 0;
};

}  // namespace desktop
