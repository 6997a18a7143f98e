// The form in which a date is stored: the decimal text of a signed 64-bit integer. Its low 62 bits count
// ticks of 100 ns since the start of the year 1, and its top two say how the date was meant: 00 no stated zone,
// 01 UTC, 10 and 11 local time kept as UTC. The game writes 10, so its texts begin with a minus sign.
#pragma once

#include "platform/engine.h"

std::string packDate(engine::Instant date);

/// None for a text that is no such integer, or lies beyond the year 9999.
std::optional<engine::Instant> unpackDate(std::string_view text);
