// A small school for the hours tests: two grades of classes with names in
// the dictionary, a teacher and a subject, the span list of the whole year
// in a scratch data-set folder, and helpers that write timetables there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace kvr {

struct SpanNode;

struct HoursLesson {
    std::string piece;
    int day;
    int period;
    std::string cls;
};

class HoursTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The cycle and the school of the test, the whole year the current span.
    void MakeSchool(int weekMode = 0, int sixDayWeeks = 0);
    // A span after the last one with its folder, week settings and the
    // timetable name (its files are written with WriteSpanFiles).
    SpanNode* AddSpan(const char* start, const char* end, const std::string& timetable,
                      int weekMode = 0, int saturday = 0);
    // The live master data of kinds 2, 7, 8 and 9 written into the span's
    // folder, and its timetable (".KVR", ".KV2" for week 2).
    void WriteSpanMasterData(const SpanNode* span);
    void WriteTimetable(const SpanNode* span, int week, const std::vector<HoursLesson>& lessons);
    // The work file of the current span.
    void WriteWorkFile(const std::vector<HoursLesson>& lessons);
    static std::string Line(const HoursLesson& lesson);
    void WriteLines(const std::string& storedPath, const std::vector<std::string>& lines);

    // Sum of column over days first ... last of the hours screen's slot.
    static int Sum(int column, int first, int last);

    std::filesystem::path folder_;
    std::vector<std::string> columns_;  // the names of classes 1-1, 1-2, 2-1
};

}  // namespace kvr
