/*
 * Reads one line byte by byte into a blank-filled buffer, consuming the whole line even when only
 * its start is stored.
 */
#include "base/fixed_line_reader.h"

#include <cstring>
#include <string_view>

#include "base/dbcs.h"

namespace kvr {

char* ReadFixedLine(char* buffer, int n, std::FILE* file) {
    if (buffer == nullptr || file == nullptr || n < 2) return nullptr;
    // With n = 10 at most 8 bytes are stored, so the last two always stay blank.
    const std::size_t capacity = static_cast<std::size_t>(n) - 2;
    std::memset(buffer, ' ', static_cast<std::size_t>(n));

    std::size_t stored = 0;
    bool readAnything = false;
    bool cut = false;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        // Set before the line-end test, so an empty line returns a blank buffer and only a true
        // end of file returns nullptr.
        readAnything = true;
        if (c == '\n') break;
        if (stored < capacity) {
            buffer[stored++] = c < 0x20 ? ' ' : static_cast<char>(c);
        } else {
            cut = true;
        }
    }
    if (!readAnything) return nullptr;
    if (cut) {
        // Blank a lead byte whose second half fell beyond the limit.
        const std::size_t whole = DbcsSafeLength(std::string_view(buffer, stored), stored);
        std::memset(buffer + whole, ' ', stored - whole);
    }
    return buffer;
}

}  // namespace kvr
