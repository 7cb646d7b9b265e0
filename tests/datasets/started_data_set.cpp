/*
 * Starts the program's model on a data set folder for tests and puts its global state back
 * afterwards. StartOnSampleWithSpans fills a folder from a sample and then goes through StartOn,
 * which points the folder globals there before loading the tables, the calendar data and the
 * chosen timetable. Results stay in the g_ globals, so TearDown has to reset them for the next
 * test.
 */
#include "started_data_set.h"

#include <filesystem>

#include "../app_rules/data_set_session.h"

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "datasets/data_set_choice.h"
#include "datasets/span_select.h"
#include "datasets/work_copy_guard.h"
#include "held_rows.h"

namespace kvr::test {

void StartedDataSetTest::TearDown() {
    SetFileOpHook(nullptr);
    ForgetKeptBackWorkCopy();
    g_startupTimetableName.clear();
    g_timetableUnsaved = 0;
    g_timetableModified = 0;
    g_currentScreenType = -1;
    FreeDataModel();
    FreeYearLists();
    ClearMasterDataSaveBlocks();
    ModelTest::TearDown();
}

int StartedDataSetTest::StartOn(const std::string& folder, int schoolKind,
                                const std::string& chosen) {
    FreeDataModel();
    FreeYearLists();
    g_schoolKind = schoolKind;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    // The calendar data is read only once the tables have loaded; on -1 the chosen name and the
    // unsaved flag keep their earlier values.
    if (LoadStartupDataSet() != 1 || LoadCalendarData() != 1) return -1;
    g_startupTimetableName = chosen;
    // A new run: nothing handed on yet.
    g_timetableUnsaved = 0;
    return LoadStartupTimetable();
}

std::vector<SampleWhere> EverySampleWhere() {
    return {{0, false}, {0, true}, {1, false}, {1, true}};
}

std::string SampleWhereName(const SampleWhere& where) {
    // Every set not called junior-high is named HighSchool, so a third sample would get clashing
    // test names.
    return std::string(SampleSets()[where.sample].name) == "junior-high"
               ? std::string(where.inSpan ? "JuniorHighSpan" : "JuniorHigh")
               : std::string(where.inSpan ? "HighSchoolSpan" : "HighSchool");
}

std::string StartedDataSetTest::StartOnSampleWithSpans(const TempFolder& data, const SampleSet& set,
                                                       bool inSpan) {
    constexpr const char* kSpans[] = {"04010930", "10010331"};
    CopyDataFiles(SampleSetFolder(set), data.path());
    const std::string sample = ReadBytes(SampleSetFolder(set) + "/SAMPLE.KVR");
    WriteBytes(data.File("SAMPLE.KVR"), sample);
    WriteBytes(data.File("案1.KVR"), sample);
    // Rows 02 and 03 are the spans; their two dates joined give the folder names in kSpans, so
    // 0401 and 0930 make 04010930.
    WriteBytes(data.File("kvrkik00.dat"),
               "01,0401,0331,案1\r\n02,0401,0930,SAMPLE\r\n03,1001,0331,SAMPLE\r\n");
    for (const char* span : kSpans) {
        std::filesystem::create_directories(FsPath(data.File(span)));
        CopyDataFiles(data.path(), data.File(span));
        WriteBytes(data.File(std::string(span) + "/SAMPLE.KVR"), sample);
    }
    g_prinaltoMode = 0;
    if (StartOn(data.path(), set.schoolKind, "案1.KVR") != 1) return "";
    // Span 1 must be the one in kSpans[0], since that folder is used for the board and returned.
    if (inSpan && SwitchSpan(1) != 1) return "";
    const std::string folder = inSpan ? data.File(kSpans[0]) : data.path();
    PutSampleOnTheBoard(folder);
    return folder;
}

}  // namespace kvr::test
