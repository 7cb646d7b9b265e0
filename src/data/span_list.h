// The spans of the school year: the head node is the whole year, every
// further node a span with its own folder under the data set's base.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

struct SpanNode {
    char number[2];
    char start[4];  // MMDD
    char end[4];    // MMDD
    std::uint8_t weekMode;
    std::uint8_t alternateSaturday;
    std::uint8_t daysPerWeek;
    char timetableName[256];  // blank when none is assigned
    SpanNode* next;
};

extern SpanNode* g_spanList;
extern SpanNode* g_currentSpan;
// The span-list file is there but could not be read at start-up: the list in
// memory is the whole year alone, and writing it would replace the spans
// the file names, so it is not written.
extern bool g_spanListUnread;

// The folder of a span under the data set's root: its start and end dates
// (eight digits); the root itself for the whole year (the head, or none).
std::string SpanFolderUnder(std::string_view root, const SpanNode* node);

// Where a span keeps its timetable work, the work copy TEMP9999, and its
// named timetables: every span its own folder under the data set's root, so
// that a switch never writes one span's board over another's.
std::string SpanWorkFolder(const SpanNode* node);
// That of the current span.
std::string WorkCopyFolder();

}  // namespace kvr
