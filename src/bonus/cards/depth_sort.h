#pragma once

#include "platform/engine.h"

/// Makes its object's camera order things by their depth. By distance, the cards at the end of a row would slip
/// beneath those dealt before them.
class DepthSort final : public engine::Component {
private:
    void onCreate() override { object().require<engine::Camera>().sorting = engine::Camera::Sorting::Orthographic; }
};
