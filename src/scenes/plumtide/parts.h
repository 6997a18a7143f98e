// The pieces of the slot scene. Each adds its objects and tells the machine about them.
// assets/art/slots/cabinet.svg is drawn to the same measures.
#pragma once

#include "scenes/kit/stage.h"
#include "slots/corvane_slots.h"

namespace scenes::plumtide {

using Machine = engine::Ref<CorvaneSlots>;

// In design pixels.
inline constexpr engine::Rect kReelWindow{48, 255, 384, 343};
inline constexpr engine::Vec2 kWindowCentre{240, 426.5F};
/// From one reel's middle to the next one's, and from row to row.
inline constexpr engine::Vec2 kReelPitch{130.2F, 114.3F};
inline constexpr engine::Vec2 kWinReadOut{393, 635};

/// What the slot camera draws over what. The machine makes its symbols with the order 0.
enum DrawOrder { Cabinet = -1, Symbols, DrumShade, Paylines, Fittings, Figures };

// These are given the plane of the reels.
void addReels(const Stage& stage, Machine machine);
void addPaylines(const Stage& stage, Machine machine);
void addControls(const Stage& stage, Machine machine);
void addIndicators(const Stage& stage, Machine machine);

// These are given a canvas.
void addTopGlass(const Stage& stage, Machine machine);
void addCelebrations(const Stage& stage, Machine machine);
void addPanels(const Stage& stage, Machine machine);

/// The view of the chest pick, with a camera of its own.
void addTreasureGrove(Machine machine);

}  // namespace scenes::plumtide
