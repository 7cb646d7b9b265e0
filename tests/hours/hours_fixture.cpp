/*
 * Builds the world an hours test runs in: a scratch folder, a small school in the global tables, a
 * list of spans and the timetable files to be counted. SetUp points the global folders at the
 * scratch folder, MakeSchool fills the tables and starts the span list, and only then can AddSpan
 * append to it. The writers turn lessons into text lines in the folders of the data set or of a
 * span. TearDown frees the list and removes the folder.
 */
#include "hours_fixture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "data/code.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"
#include "hours/hours_over_spans.h"

namespace kvr {

namespace {

// The number and dates are copied as bare characters without a terminator. The braces clear the
// remaining fields, so next is null and the node can end the list. The list owns the node, and
// FreeSpans deletes it.
SpanNode* NewNode(const char* number, const char* start, const char* end) {
    SpanNode* node = new SpanNode{};
    std::memcpy(node->number, number, 2);
    std::memcpy(node->start, start, 4);
    std::memcpy(node->end, end, 4);
    std::memset(node->timetableName, ' ', sizeof node->timetableName);
    return node;
}

void FreeSpans() {
    while (g_spanList != nullptr) {
        SpanNode* next = g_spanList->next;
        delete g_spanList;
        g_spanList = next;
    }
    // The current span pointed into the list just deleted.
    g_currentSpan = nullptr;
}

}  // namespace

void HoursTest::SetUp() {
    EngineTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("kvr-hours-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run may have left, since a stray timetable would be counted.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    g_dataSetDir = g_baseDir = g_spanDir = folder_.string();
    g_schoolYear = 2014;
}

void HoursTest::TearDown() {
    FreeHoursNameCopy();
    FreeSpans();
    EngineTest::TearDown();
    // Setting KVR_KEEP to any value leaves the files for inspection.
    if (std::getenv("KVR_KEEP") == nullptr) std::filesystem::remove_all(folder_);
}

void HoursTest::MakeSchool(int weekMode, int sixDayWeeks) {
    // A cycle has 5 days in mode 0; in the other modes it spans two weeks, 12 days with Saturdays
    // and 10 without.
    Reallocate(weekMode, weekMode == 0 ? 5 : (sixDayWeeks != 0 ? 12 : 10), 6, sixDayWeeks);
    // The file names of the kinds a span folder holds.
    SetDefaultNames();
    AddSmallSchool();
    InsertNameDictEntry("C000000001", "1-1", "11");
    InsertNameDictEntry("C000000002", "1-2", "12");
    InsertNameDictEntry("C000000003", "2-1", "21");
    columns_ = {"1-1", "1-2", "2-1"};
    // Maths (N1) by T1, a shared lesson (N2) of T1 and T2.
    AddSubject("L000000001", "N000000001", "S999999999", {{"T000000001", ""}});
    AddSubject("L000000002", "N000000002", "S999999999", {{"T000000001", ""}, {"T000000002", ""}});
    AddSubject("L000000003", "N000000001", "S999999999", {{"T000000001", ""}});
    // The special subject holds a maths lesson of T1, so class 1-2 has maths only through
    // P000000004; tests rely on its own maths hours being 0.
    AddSpecialSubject("J000000001", {"L000000003"}, 1, 1);
    AddPiece("P000000001", "L000000001", {"C000000001"});
    AddPiece("P000000002", "L000000001", {"C000000003"});
    AddPiece("P000000003", "L000000002", {"C000000002"});
    AddPiece("P000000004", "J000000001", {"C000000001", "C000000002"});
    FreeSpans();
    g_spanList = NewNode("01", "0401", "0331");
    g_spanList->weekMode = static_cast<std::uint8_t>(weekMode);
    g_spanList->alternateSaturday = static_cast<std::uint8_t>(sixDayWeeks);
    g_currentSpan = g_spanList;
}

// Needs the span made by MakeSchool, as the walk starts from a list that is not empty. That span
// is 01, so the first one added becomes 02. The new span does not become the current one.
SpanNode* HoursTest::AddSpan(const char* start, const char* end, const std::string& timetable,
                             int weekMode, int saturday) {
    SpanNode* last = g_spanList;
    int count = 1;
    while (last->next != nullptr) {
        last = last->next;
        ++count;
    }
    const std::string number = (count + 1 < 10 ? "0" : "") + std::to_string(count + 1);
    SpanNode* node = NewNode(number.c_str(), start, end);
    node->weekMode = static_cast<std::uint8_t>(weekMode);
    node->alternateSaturday = static_cast<std::uint8_t>(saturday);
    SetSpanTimetableName(*node, timetable);
    last->next = node;
    std::filesystem::create_directories(FsPath(SpanFolderPath(node)));
    return node;
}

void HoursTest::WriteSpanMasterData(const SpanNode* span) {
    const std::string saved = g_spanDir;
    // SaveMasterData takes its folder from this global, so it is pointed at the span for the
    // writing and then put back.
    g_spanDir = SpanFolderPath(span);
    for (int kind : {2, 7, 8, 9}) ASSERT_EQ(SaveMasterData(kind), 0) << kind;
    g_spanDir = saved;
}

// Lesson P000000001 on day 3, period 1, for C000000001 gives "   1,P000000001,  3,  1,  0,
// C000000001". Values are not checked, so tests can also make lines with a wrong day or period.
std::string HoursTest::Line(const HoursLesson& lesson) {
    char text[64];
    std::snprintf(text, sizeof text, "%4d,%-10s,%3d,%3d,  0,  %-10s", 1, lesson.piece.c_str(),
                  lesson.day, lesson.period, lesson.cls.c_str());
    return text;
}

void HoursTest::WriteLines(const std::string& storedPath, const std::vector<std::string>& lines) {
    // Binary mode keeps the written CR LF pairs as they are on every platform.
    std::ofstream out(FsPath(storedPath), std::ios::binary);
    out << "KAVELO TIMETABLE\r\n";
    for (const std::string& line : lines) out << line << "\r\n";
}

void HoursTest::WriteTimetable(const SpanNode* span, int week,
                               const std::vector<HoursLesson>& lessons) {
    // Leaves the path of the chosen week's file in g_dataPath, which is written to below.
    MakeTimetableFilePaths(SpanFolderPath(span), SpanTimetableName(*span), week);
    std::vector<std::string> lines;
    for (const HoursLesson& lesson : lessons) lines.push_back(Line(lesson));
    WriteLines(g_dataPath, lines);
}

// Writes to the data set's folder even when another span is current; an empty list gives a file
// with just the heading.
void HoursTest::WriteWorkFile(const std::vector<HoursLesson>& lessons) {
    std::vector<std::string> lines;
    for (const HoursLesson& lesson : lessons) lines.push_back(Line(lesson));
    WriteLines(JoinFolder(g_dataSetDir, "ST_TEMP.$$$"), lines);
}

int HoursTest::Sum(int column, int first, int last) {
    return SumDayHours(kHoursScreenSlot, column, first, last);
}

}  // namespace kvr
