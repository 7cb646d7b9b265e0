// Reading the line-oriented data files into fixed, blank-padded buffers.
#pragma once

#include <cstdio>

namespace kvr {

// Reads the next line of the file into an n-byte buffer: the buffer is filled
// with blanks, takes at most n - 2 bytes of the line, and every byte below
// 0x20 (tab, CR, the line end) becomes a blank, so the buffer always holds n
// blank-padded bytes and no terminator. CR LF and LF both end a line. The part
// of a longer line that does not fit is skipped, never read as the next line,
// and a two-byte character cut by the limit is left out whole.
// Returns the buffer, or nullptr at end of file (or for n < 2).
char* ReadFixedLine(char* buffer, int n, std::FILE* file);

}  // namespace kvr
