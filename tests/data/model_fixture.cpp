/*
 * Puts the global model into a known small state around each test and offers helpers for scratch
 * folders, raw file bytes and line ends. The fixture swaps in a test host, resets the settings and
 * allocates the tables, then undoes this after the test, since settings, tables and change flags
 * are globals that would otherwise carry over. The file helpers work on bytes, so a test can
 * compare exactly what a reader takes and a writer leaves.
 */
#include "model_fixture.h"

#include "data/master_data_files.h"
#include "data/staged_files.h"
#include "placed_cells.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/block_allocator.h"
#include "data/data_file_writer.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"

namespace kvr::test {

void ResetModelSettings() {
    ReleaseFoldersHeldByBatches();
    // Lifts the save blocks for the numbers 0 to 20, so that one set in an earlier test cannot
    // stop a write in this one.
    for (int n = 0; n <= 20; ++n) SetMasterDataSaveBlock(n, false);
    g_schoolKind = kHighSchoolEdition;
    // The capacities have to stand before AllocDataModel runs, which sizes the tables by them.
    g_maxTeachers = 20;
    g_maxGrades = 3;
    g_maxClasses = 10;
    g_maxSubjects = 30;
    g_maxRooms = 10;
    g_maxNameDictEntries = 60;
    g_maxSubjectNames = 20;
    g_maxDuties = 5;
    g_maxMeetings = 5;
    g_maxSpecialSubjects = 10;
    g_maxSubjectPairConditions = 10;
    g_maxEvents = 10;
    g_maxCourses = 5;
    g_maxStudents = 20;
    g_maxElectiveGroups = 5;
    g_maxElectiveGroupClasses = 5;
    g_maxSubjectAreas = 10;
    g_daysPerCycle = 5;
    g_periodsPerDay = 6;
    g_lunchAfterPeriod = 4;
    g_weekMode = 0;
    g_sixDayWeeks = 0;
    g_firstWeekDays = 5;
    std::memset(g_periodWeekValues, 0, sizeof g_periodWeekValues);
    g_defaultTeacherDailyMax = 5;
    g_defaultTeacherConsecutiveMax = 4;
    g_defaultTeacherWeeklyLoad = 20;
    g_schoolYear = 2026;
    g_schoolName.clear();
    g_dataSetTitle = "\n";
    g_basicSettingsModified = 0;
    g_dataVersion = 16;
    g_envUpdate = 1;
    g_pieceCountChanged = 0;
    g_newPieceCount = 0;
    g_rebuildNeeded = g_relinkNeeded = g_eventsReloadPending = 0;
    for (int* flag :
         {&g_piecesModified, &g_subjectsModified, &g_classesModified, &g_specialSubjectsModified,
          &g_nameDictModified, &g_teachersModified, &g_subjectNamesModified, &g_roomsModified,
          &g_gradesModified, &g_subjectAreasModified, &g_dutiesModified, &g_meetingsModified,
          &g_rulesModified, &g_eventsModified, &g_coursesModified, &g_studentsModified,
          &g_electiveGroupsModified, &g_electiveGroupClassesModified, &g_attributesModified}) {
        *flag = 0;
    }
    g_dataSetDir.clear();
    g_baseDir.clear();
    g_spanDir.clear();
    g_spanList = g_currentSpan = nullptr;
    // Takes back failures planned by an earlier test; the allocation that follows in SetUp has to
    // succeed.
    FailBlockRequestAt(0);
    FailFileOperationAt(0);
}

void ModelTest::SetUp() {
    // The host is exchanged first and given back last in TearDown, so set-up and clean-up both run
    // against the test's host.
    previousHost_ = SetHost(&host);
    ResetModelSettings();
    SetDefaultNames();
    ASSERT_EQ(AllocDataModel(), 0);
}

void ModelTest::TearDown() {
    // Freed before the reset, while the test's own settings still hold.
    FreeDataModel();
    ResetModelSettings();
    SetHost(previousHost_);
}

TempFolder::TempFolder() {
    static std::atomic<int> serial{0};
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "kvr-data-";
    if (info != nullptr) name += std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '_';
    }
    // The serial number keeps several folders of one test apart, such as the two in RoundTripFile;
    // the removal clears what an earlier run left under the same name.
    fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(serial++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path_ = dir.string();
}

TempFolder::~TempFolder() {
    // With an error code passed, a removal that fails in the file system does not throw out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Paths are stored text (Shift-JIS, as the program keeps them) and are opened
// the way the program opens its own, whatever the system's code page.
std::string TempFolder::File(std::string_view name) const {
    return path_ + static_cast<char>(std::filesystem::path::preferred_separator) +
           std::string(name);
}

// A file that cannot be opened gives an empty string, just as an empty file does; Exists tells the
// two apart.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        // Text after the last line end still counts as a line, but a closing CR LF adds no empty
        // one: "a\r\nb" and "a\r\nb\r\n" both give a and b.
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(FsPath(path), ec);
}

// Counts class cells, not pieces: a piece that two classes share in one period adds 2.
int PlacedClassCells() {
    int placed = 0;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period)
                placed += GetClassCellPiece(cls, day, period) > 0 ? 1 : 0;
        }
    }
    return placed;
}

std::string FixturePath(std::string_view name) {
    return (std::filesystem::path(KVR_DATA_FIXTURES) / std::string(name)).string();
}

std::string WithLfOnly(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a CR only in front of an LF; a lone CR is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::string RoundTripFile(std::string_view baseName, DataFileFunction read, DataFileFunction write,
                          std::string_view bytes, int* readResult) {
    const std::string fileName = std::string(baseName) + ".DAT";
    // Two folders, so the bytes returned can only be those written from the tables, not the input
    // itself.
    TempFolder in, out;
    WriteBytes(in.File(fileName), bytes);
    const int result = read(in.path(), baseName);
    if (readResult != nullptr) *readResult = result;
    EXPECT_EQ(write(out.path(), baseName), kWritten);
    return ReadBytes(out.File(fileName));
}

}  // namespace kvr::test
