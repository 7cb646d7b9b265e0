/*
 * Turns a data version into the header line of a data file and a header line back into a version,
 * with kVersions as the one table for both directions. Writing settles on an effective version
 * first, while reading looks up the character after the prefix.
 */
#include "data/file_header.h"

#include <cstring>

#include "data/code.h"
#include "data/settings.h"

namespace kvr {

namespace {

struct VersionChar {
    int version;
    char written;
    int readBack;
};

// Version 4 is the one entry that does not read back as itself: it is written as '1' and read as
// 1, the old layout.
constexpr VersionChar kVersions[] = {{4, '1', 1},   {5, '5', 5},   {8, '8', 8},   {12, 'C', 12},
                                     {14, 'E', 14}, {15, 'F', 15}, {16, 'G', 16}, {17, 'H', 17}};

}  // namespace

int EffectiveDataVersion() {
    return EffectiveDataVersion(g_dataVersion);
}

int EffectiveDataVersion(int dataVersion) {
    for (const VersionChar& v : kVersions) {
        if (v.version == dataVersion) return dataVersion;
    }
    return kCurrentDataVersion;
}

std::string MakeDataFileHeader() {
    return MakeDataFileHeader(g_dataVersion);
}

std::string MakeDataFileHeader(int dataVersion) {
    const int version = EffectiveDataVersion(dataVersion);
    char written = 'G';
    for (const VersionChar& v : kVersions) {
        if (v.version == version) written = v.written;
    }
    return std::string(KAVELO_HEADER_PREFIX) + written;
}

int CheckDataFileHeader(std::string_view line) {
    if (line.substr(0, KAVELO_HEADER_PREFIX.size()) != KAVELO_HEADER_PREFIX) return 0;
    if (line.size() <= KAVELO_HEADER_PREFIX.size()) return -1;
    const char c = line[KAVELO_HEADER_PREFIX.size()];
    for (const VersionChar& v : kVersions) {
        if (v.written == c) return v.readBack;
    }
    return -1;
}

int WrittenCodeWidth() {
    return EffectiveDataVersion() == 4 ? 5 : kCodeLength;
}

void WidenOldCode(char* code, std::string_view oldCode) {
    char old[5];
    std::memset(old, ' ', sizeof old);
    std::memcpy(old, oldCode.data(), oldCode.size() < 5 ? oldCode.size() : 5);
    // "B9999" gives the none code for 'B', while "B0120" becomes "B012000000"; a shorter code has
    // been padded with blanks to five.
    if (std::memcmp(old + 1, "9999", 4) == 0) {
        SetNoneCode(code, old[0]);
        return;
    }
    std::memcpy(code, old, 5);
    std::memcpy(code + 5, "00000", 5);
}

}  // namespace kvr
