// The span list file kvrkik00.dat: one line per span, the whole year first,
// "NN,MMDD,MMDD," and the span's timetable name up to its first blank.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

inline constexpr char kSpanListFileName[] = "kvrkik00.dat";

// The file's bytes for the list in memory (CR LF line ends).
std::string FormatSpanList();

// Writes the whole list to path through a temporary file and a commit.
// 1 written (an empty list writes nothing), 0 not: the message has been
// shown and the file on disk is the one of before.
int WriteSpanListFile(std::string_view path);

// The same for bytes made elsewhere (the span division's own list).
int WriteSpanListBytes(std::string_view path, std::string_view bytes);

// Cuts every span's timetable name at its first blank, in the nodes.
void CutSpanTimetableNames();

}  // namespace kvr
