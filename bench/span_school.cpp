/*
 * Sets up a generated school with a whole-year span and two shorter spans, each with its own
 * folder and timetable file, and takes it down again. Setup writes the school first, then links
 * the span nodes and visits the shorter ones, saving tables and a made-up timetable from the live
 * pieces. The folder in use passes through the global g_spanDir, which ends on the whole year
 * again.
 */
#include "span_school.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/code.h"
#include "data/code_indexes.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "datasets/span_dates.h"
#include "hours/hours_over_spans.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

// A timetable of the live pieces: each class's piece rows take its cells in
// turn, shifted by offset so that each span's timetable differs.
void WriteTimetable(const std::string& storedPath, int offset) {
    std::ofstream out(FsPath(storedPath), std::ios::binary);
    out << "TIMETABLE\r\n";
    const int cells = g_daysPerCycle * g_periodsPerDay;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        int cell = offset;
        // A class gets at most one row per cell: with 36 cells and offset 1, cell runs from 1 to
        // 36 and the last wraps to 0, so no cell is taken twice.
        for (int n = 1; n <= g_pieceCount && cell < cells + offset; ++n) {
            const PieceRec& row = g_pieces[n - 1];
            if (row.classIndex != cls) continue;
            // A row marked CONT is written under the code of the nearest earlier row without the
            // mark: if rows 8 and 9 carry it, both give row 7.
            int head = n;
            while (head > 1 && HasMarker(g_pieces[head - 1].code, "CONT")) --head;
            // Cells count through the periods of a day first: with six periods, at = 7 is day 2,
            // period 2.
            const int at = cell++ % cells;
            char line[64];
            std::snprintf(line, sizeof line, "%4d,%.10s,%3d,%3d,  0,  %.10s\r\n", 1,
                          g_pieces[head - 1].code, at / g_periodsPerDay + 1,
                          at % g_periodsPerDay + 1, g_classes[cls - 1].code);
            out << line;
        }
    }
}

SpanNode* NewSpan(const char* number, const char* start, const char* end, const char* name) {
    SpanNode* node = new SpanNode{};
    std::memcpy(node->number, number, 2);
    std::memcpy(node->start, start, 4);
    std::memcpy(node->end, end, 4);
    std::memset(node->timetableName, ' ', sizeof node->timetableName);
    SetSpanTimetableName(*node, name);
    return node;
}

}  // namespace

// Returns the message from WriteSchool, empty on success; the spans are set up in either case.
// Whatever the folder held before is deleted.
std::string SetUpSpanSchool(const std::string& folder) {
    std::filesystem::remove_all(folder);
    BuildSchool(LargeHighSchool());
    // The positions a load resolves beside the codes.
    RefreshCodeIndexes();
    const std::string problem = WriteSchool(folder);
    g_dataSetDir = g_baseDir = g_spanDir = folder;
    g_schoolYear = 2014;
    g_spanList = NewSpan("01", "0401", "0331", "");
    g_spanList->next = NewSpan("02", "0401", "0831", "FIRST");
    g_spanList->next->next = NewSpan("03", "0901", "1231", "SECOND");
    g_currentSpan = g_spanList;
    int offset = 1;
    for (SpanNode* span = g_spanList->next; span != nullptr; span = span->next, ++offset) {
        // SaveMasterData is given no folder, so g_spanDir must name this span before the calls
        // below.
        g_spanDir = SpanFolderPath(span);
        std::filesystem::create_directories(FsPath(g_spanDir));
        for (int kind : {2, 7, 8, 9}) SaveMasterData(kind);
        MakeTimetableFilePaths(g_spanDir, SpanTimetableName(*span), 0);
        WriteTimetable(g_dataPath, offset);
    }
    g_spanDir = folder;
    WriteTimetable(JoinFolder(folder, "ST_TEMP.$$$"), 0);
    return problem;
}

// Also clears g_currentSpan, which points into the list; an empty list is fine.
void FreeSpanList() {
    while (g_spanList != nullptr) {
        SpanNode* next = g_spanList->next;
        delete g_spanList;
        g_spanList = next;
    }
    g_currentSpan = nullptr;
}

void TearDownSpanSchool(const std::string& folder) {
    FreeHoursNameCopy();
    FreeSpanList();
    FreeDataModel();
    std::filesystem::remove_all(folder);
}

}  // namespace kvr::bench
