/*
 * Holds one loaded sample data set in the program's global model and puts it back between fuzz
 * inputs. The first LoadSample copies the sample into a scratch folder of this process, loads it
 * and has KeepModel record closures in g_restores; RestoreModel then replays them.
 * ReadAndWriteBack joins the steps for one file kind: load, restore, write the input over the
 * sample's copy, read it, and pass a read that kept rows to WriteAndReadBack. The input goes under
 * "in" and the writers' files under "out" plus a number. LoadSample has to come before the other
 * calls that use the scratch path.
 */
#include "fuzz_model.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "data/course_rec.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/duty_rec.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/event_rec.h"
#include "data/exam_timetable.h"
#include "data/grade_rec.h"
#include "data/master_data_files.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/engine_settings.h"

#ifndef KVR_SAMPLES_DIR
#error "KVR_SAMPLES_DIR must name the folder of the sample data sets"
#endif

namespace kvr::fuzz {

namespace {

namespace fs = std::filesystem;

// Empty until LoadOnce sets it; the "in" and "out" folders are built from it.
fs::path g_scratch;
// Each puts one part of the model back as the sample left it.
std::vector<std::function<void()>> g_restores;

// Runs at normal exit. The error_code overload keeps a failed removal from throwing out of an exit
// handler.
void RemoveScratch() {
    std::error_code ec;
    if (!g_scratch.empty()) fs::remove_all(g_scratch, ec);
}

// Only the rows up to the larger of the two counts are put back, which
// keeps a restore cheap: a row past both is unused, whatever a reader left
// in it.
template <class Rec>
void Keep(TableView<Rec> view) {
    // A table without rows, or with a negative capacity, is kept as zero rows, so its restore
    // touches only the count and flag.
    const int capacity = view.rows != nullptr ? std::max(view.capacity, 0) : 0;
    // The whole capacity is copied, not just the rows in use, because a reader may fill rows past
    // the sample's count and those have to go back too.
    std::vector<Rec> rows(view.rows, view.rows + capacity);
    const int count = view.count;
    const int modified = view.modified != nullptr ? *view.modified : 0;
    // The closure owns the copied rows, while view still refers to the live table: view.count read
    // inside it is the count the last input left, and assigning it changes the model.
    g_restores.push_back([view, rows = std::move(rows), capacity, count, modified] {
        // With 30 rows in the sample, 45 after a read and a capacity of 100, 45 rows are put back
        // and the count returns to 30. The clamp keeps a count beyond the capacity from running
        // past either array.
        const int touched = std::clamp(std::max(count, view.count), 0, capacity);
        std::copy_n(rows.begin(), touched, view.rows);
        view.count = count;
        if (view.modified != nullptr) *view.modified = modified;
    });
}

// Copies the n values now but holds on to the pointer, so the storage must stay in place for the
// rest of the process.
void KeepInts(int* values, int n) {
    g_restores.push_back([values, kept = std::vector<int>(values, values + n)] {
        std::copy(kept.begin(), kept.end(), values);
    });
}

void KeepString(std::string* text) {
    g_restores.push_back([text, kept = *text] { *text = kept; });
}

// Call once, after the sample is fully loaded: what the globals hold at this moment is what each
// restore brings back.
void KeepModel() {
    Keep(PieceTable());
    Keep(SubjectTable());
    Keep(TableView<SubjectRec>{g_teacherPickList, g_teacherPickCount, g_maxSubjects, nullptr});
    Keep(ClassTable());
    Keep(SpecialSubjectTable());
    Keep(NameDictTable());
    Keep(TeacherTable());
    Keep(SubjectNameTable());
    Keep(RoomTable());
    Keep(GradeTable());
    Keep(SubjectAreaTable());
    Keep(DutyTable());
    Keep(MeetingTable());
    Keep(SubjectPairConditionTable());
    Keep(EventTable());
    Keep(CourseTable());
    Keep(StudentTable());
    Keep(ElectiveGroupTable());
    Keep(ElectiveGroupClassTable());
    // The tables above were kept with the capacities they were allocated
    // with; the basic-settings reader changes the settings after that.
    int* const settings[] = {&g_attributesModified,
                             &g_rebuildNeeded,
                             &g_relinkNeeded,
                             &g_eventsReloadPending,
                             &g_examSlotCount,
                             &g_examModified,
                             &g_maxTeachers,
                             &g_maxGrades,
                             &g_maxClasses,
                             &g_maxSubjects,
                             &g_maxRooms,
                             &g_maxNameDictEntries,
                             &g_maxSubjectNames,
                             &g_maxDuties,
                             &g_maxMeetings,
                             &g_maxSpecialSubjects,
                             &g_maxSubjectPairConditions,
                             &g_maxEvents,
                             &g_maxCourses,
                             &g_maxStudents,
                             &g_maxElectiveGroups,
                             &g_maxElectiveGroupClasses,
                             &g_daysPerCycle,
                             &g_periodsPerDay,
                             &g_lunchAfterPeriod,
                             &g_weekMode,
                             &g_sixDayWeeks,
                             &g_firstWeekDays,
                             &g_defaultTeacherDailyMax,
                             &g_defaultTeacherConsecutiveMax,
                             &g_defaultTeacherWeeklyLoad,
                             &g_schoolYear,
                             &g_basicSettingsModified,
                             &g_conditionCount,
                             &g_optMeetingsCount,
                             &g_optLunchBreaksRun,
                             &g_optHomeroomCounts,
                             &g_considerThreshold,
                             &g_absoluteThreshold};
    for (int* value : settings) KeepInts(value, 1);
    KeepInts(g_periodWeekValues, g_periodsLimit);
    // A condition file that leaves lines out keeps the priorities before it.
    KeepInts(g_conditionPriority, kConditionLimit + 1);
    KeepString(&g_schoolName);
    KeepString(&g_dataSetTitle);
}

std::string LoadOnce(std::string_view sample) {
    // The process id keeps fuzz processes running side by side out of each other's files.
    g_scratch = fs::temp_directory_path() / ("kvr-fuzz-" + std::to_string(getpid()));
    const fs::path in = g_scratch / "in";
    std::error_code ec;
    // Clears what an earlier process with the same id may have left, since an abort skips the exit
    // handler.
    fs::remove_all(g_scratch, ec);
    fs::create_directories(in);
    std::atexit(RemoveScratch);
    const fs::path source = fs::path(KVR_SAMPLES_DIR) / sample;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), in / entry.path().filename());
    }
    // Any sample name other than kHighSchool gets the junior-high edition.
    g_schoolKind = sample == kHighSchool ? kHighSchoolEdition : kJuniorHighEdition;
    SetDefaultNames();
    ResetConditionSettings();
    BindConditionSettings();
    // All three folders point at the copy, so code that goes by them works there and not in the
    // sample's source.
    g_dataSetDir = g_baseDir = g_spanDir = in.string();
    // Kind 1 comes first and must answer 0, because its settings size the tables that
    // AllocDataModel makes for the other kinds.
    if (LoadMasterData(1) != 0) Fail("the basic settings of " + source.string() + " do not load");
    if (AllocDataModel() != 0) Fail("no memory for the model of " + source.string());
    for (int n = 2; n <= 20; ++n) {
        const int result = LoadMasterData(n);
        // Stricter than KeptRows: a sample table that fills up (-1) stops the run here, while a 1
        // is let through.
        if (result != 0 && result != 1) {
            Fail(std::string(MasterDataBaseName(n)) + " of " + source.string() + " answers " +
                 std::to_string(result));
        }
    }
    KeepModel();
    return in.string();
}

}  // namespace

void Fail(const std::string& message) {
    std::fputs("fuzz: ", stderr);
    // Written by length, so a message with zero bytes in it comes out whole.
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

const std::string& LoadSample(std::string_view sample) {
    // The static is initialised once, so a later call naming another sample still returns the
    // first one's folder.
    static const std::string folder = LoadOnce(sample);
    return folder;
}

void RestoreModel() {
    for (const std::function<void()>& restore : g_restores) restore();
}

void WriteInput(std::string_view fileName, const std::uint8_t* data, std::size_t size) {
    WriteInputAt((g_scratch / "in" / fileName).string(), data, size);
}

void WriteInputAt(const std::string& path, const std::uint8_t* data, std::size_t size) {
    fs::create_directories(fs::path(path).parent_path());
    // Truncation matters: a short input after a longer one must not keep the old tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string OutputFolder(int n) {
    // Files from earlier inputs stay here until they are overwritten; EmptyOutputFolder clears
    // them.
    const fs::path folder = g_scratch / ("out" + std::to_string(n));
    fs::create_directories(folder);
    return folder.string();
}

std::string EmptyOutputFolder(int n) {
    const fs::path folder = g_scratch / ("out" + std::to_string(n));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

void ExpectRead(int result, const std::string& what) {
    if (!KeptRows(result)) Fail(what + " reads back with " + std::to_string(result));
}

void WriteAndReadBack(std::string_view baseName, Reader read, Writer write) {
    const std::string first = OutputFolder(1);
    if (write(first, baseName) != 0) Fail(std::string(baseName) + " could not be written");
    // The model is not restored first, so the reader meets tables still filled by the read before
    // it, and the second write takes what this read left.
    ExpectRead(read(first, baseName), "the written " + std::string(baseName));
    if (write(OutputFolder(2), baseName) != 0) {
        Fail(std::string(baseName) + " could not be written again");
    }
}

void ReadAndWriteBack(std::string_view sample, std::string_view baseName, Reader read, Writer write,
                      const std::uint8_t* data, std::size_t size) {
    const std::string& in = LoadSample(sample);
    // Restoring before the read gives the reader the sample's codes instead of the last input's.
    RestoreModel();
    const std::string fileName = std::string(baseName) + ".DAT";
    WriteInput(fileName, data, size);
    // Any other result means the reader refused the input, which is an ordinary outcome and ends
    // it without a finding.
    if (KeptRows(read(in, baseName))) WriteAndReadBack(baseName, read, write);
}

}  // namespace kvr::fuzz
