#pragma once

#include "platform/engine.h"

inline constexpr const char* kStartLineTag = "StartLine";
inline constexpr const char* kFinishLineTag = "FinishLine";

/// Where the line with that tag crosses the track, which runs along the world's x axis.
float lineX(std::string_view tag);

/// Lays its object's children, the tiles of the track, in a row from where the first one is.
class TrackManager final : public engine::Component {
public:
    /// In units; 0 before the first frame.
    float TrackWidth() const { return trackWidth; }

private:
    void onFirstFrame() override;

    float trackWidth = 0;
};
