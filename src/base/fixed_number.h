// Right-aligned integers in the fixed columns of the data files.
#pragma once

namespace kvr {

// Writes value right-aligned into a width-byte field, blank-padded, without a
// terminator; a value that does not fit fills the field with '*'. Nothing
// happens for width <= 0.
void IntToFixed(int value, int width, char* field);

// Reads a field written by IntToFixed (or typed by a person): leading blanks
// and a '-' are skipped, then every byte must be a digit, a blank counting as
// '0'; anything else, or a value past 29999, reads as 0.
int FixedToInt(const char* field, int width);

}  // namespace kvr
