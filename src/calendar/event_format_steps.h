// What the events' format dialog does to a number field: a press of its
// up-down control and a number typed into it. The caller recomputes the
// limits after either, so lines and characters stay inside them.
#pragma once

#include "calendar/event_print_format.h"

namespace kvr {

// One step up or down: sizes wrap 1-999, the event text length 2-30 and
// the months 1-12; lines, characters, months and days per page stop at
// their limits; margins stop at 0 and then keep the paper's room.
void StepEventFormatField(EventPrintFormatRec& rec, int field, bool up,
                          const EventFormatLimits& limits);

// A typed number: lines, characters, months and days per page out of the
// range shown beside them leave the old value; a month above 12 is 12; a
// size, line or character count of 0 is 10. False when it was refused.
bool TypeEventFormatField(EventPrintFormatRec& rec, int field, int value,
                          const EventFormatLimits& limits);

}  // namespace kvr
