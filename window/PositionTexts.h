// What the game says of a position code it cannot read: in its box, to a screen reader, and on
// the command line.
#pragma once

#include "engine/position_code.h"
#include "platform/texts.h"

#include <string>

// The box's text, in the game's language, and the same in words a voice can say.
platform::TText CodeFaultText(const engine::PositionReading& reading);
platform::TText CodeFaultReading(const engine::PositionReading& reading);

// One line for standard error, in English, as the command line's other refusals are.
std::string CodeFaultLine(const engine::PositionReading& reading);
