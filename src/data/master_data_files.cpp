/*
 * Ties each kind of master data to its reader, writer, file base name and modified flag in one
 * table, and loads or saves a kind through it. Load and save numbers are two separate numberings,
 * so a caller holding a load number converts it with SaveNumberOfLoad before using the save
 * functions. Blocks set per save number make SaveMasterData leave a kind's file alone, except
 * while lines are only being captured.
 */
#include "data/master_data_files.h"

#include "data/attribute_file.h"
#include "data/basic_settings.h"
#include "data/class_room_files.h"
#include "data/code_record_files.h"
#include "data/commit_batch.h"
#include "data/condition_file.h"
#include "data/course_file.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/elective_group_files.h"
#include "data/event_file.h"
#include "data/name_code_file.h"
#include "data/piece_file.h"
#include "data/settings.h"
#include "data/student_file.h"
#include "data/subject_files.h"
#include "data/subject_name_file.h"
#include "data/tables.h"
#include "data/teacher_file.h"

namespace kvr {

namespace {

// Fits the three-argument attribute writer to the two-argument shape the table's writer column
// needs.
int WriteAttributeFileAt(std::string_view folder, std::string_view baseName) {
    return WriteAttributeFile(folder, baseName, 0);
}

// The two numbers part from load 16 on: subject areas load as 16 and save as 20, courses load as
// 17 and save as 16. The base name is an index and the flag a pointer, so both are looked up at
// the time of use.
struct MasterKind {
    int load;
    int save;
    int baseName;  // index in g_kindBaseNames
    MasterDataReader reader;
    MasterDataWriter writer;
    int* modified;
};

// The readers and writers of the kinds not listed with one here arrive with
// their record kinds.
const MasterKind kKinds[] = {
    {1, 0, kBasicSettingsBase, ReadBasicSettingsFile, nullptr, &g_basicSettingsModified},
    {2, 2, kNameCodeBase, ReadNameCodeFile, WriteNameCodeFile, &g_nameDictModified},
    {3, 3, kSubjectNameBase, ReadSubjectNameFile, WriteSubjectNameFile, &g_subjectNamesModified},
    {4, 4, kTeacherBase, ReadTeacherFile, WriteTeacherFile, &g_teachersModified},
    {5, 5, kClassBase, ReadClassFile, WriteClassFile, &g_classesModified},
    {6, 6, kRoomBase, ReadRoomFile, WriteRoomFile, &g_roomsModified},
    {7, 7, kSubjectBase, ReadSubjectFile, WriteSubjectFile, &g_subjectsModified},
    {8, 8, kSpecialSubjectBase, ReadSpecialSubjectFile, WriteSpecialSubjectFile,
     &g_specialSubjectsModified},
    {9, 9, kPieceBase, ReadPieceFile, WritePieceFile, &g_piecesModified},
    {10, 10, kGradeBase, ReadGradeFile, WriteGradeFile, &g_gradesModified},
    {11, 11, kDutyBase, ReadDutyFile, WriteDutyFile, &g_dutiesModified},
    {12, 12, kMeetingBase, ReadMeetingFile, WriteMeetingFile, &g_meetingsModified},
    {13, 13, kAttributeBase, ReadAttributeFile, WriteAttributeFileAt, &g_attributesModified},
    {14, 14, kConditionBase, ReadConditionFile, WriteConditionFile, &g_rulesModified},
    {15, 15, kEventBase, ReadEventFile, WriteEventFile, &g_eventsModified},
    {16, 20, kSubjectAreaBase, ReadSubjectAreaFile, WriteSubjectAreaFile, &g_subjectAreasModified},
    {17, 16, kCourseBase, ReadCourseFile, WriteCourseFile, &g_coursesModified},
    {18, 17, kStudentBase, ReadStudentFile, WriteStudentFile, &g_studentsModified},
    {19, 18, kElectiveGroupClassBase, ReadElectiveGroupFile, WriteElectiveGroupFile,
     &g_electiveGroupClassesModified},
    {20, 19, kElectiveGroupBase, ReadElectiveListFile, WriteElectiveListFile,
     &g_electiveGroupsModified},
};

// Courses, students and elective groups exist in the high-school edition
// only: elsewhere their files are neither opened nor written.
bool InEdition(const MasterKind& kind) {
    // The test has to use the load number. By save number, subject areas (20) would fall among the
    // high-school kinds, though every edition has them.
    return kind.load < 17 || g_schoolKind == kHighSchoolEdition;
}

// The kind whose load or save number (the member named) is n.
const MasterKind* ByNumber(int MasterKind::*number, int n) {
    for (const MasterKind& kind : kKinds) {
        if (kind.*number == n) return &kind;
    }
    return nullptr;
}

const MasterKind* ByLoad(int n) {
    return ByNumber(&MasterKind::load, n);
}

// The basic settings carry save number 0: they have none.
const MasterKind* BySave(int n) {
    // Without the lower limit, 0 would find the basic settings row, which has no writer.
    return n >= 2 ? ByNumber(&MasterKind::save, n) : nullptr;
}

}  // namespace

// An unknown number gives 0 and a kind outside the edition 1, both without touching a file;
// otherwise the reader's own result is passed on.
int LoadMasterData(int n) {
    const MasterKind* kind = ByLoad(n);
    if (kind == nullptr) return 0;
    if (kind->reader == nullptr || !InEdition(*kind)) return 1;
    // The basic settings are read from the base folder, all other kinds from the folder of the
    // current span.
    const std::string& folder = n == 1 ? g_baseDir : g_spanDir;
    return kind->reader(folder, g_kindBaseNames[kind->baseName]);
}

bool ReloadEventsIfPending() {
    if (g_eventsReloadPending != 1) return false;
    LoadMasterData(15);
    g_eventsReloadPending = 0;
    return true;
}

namespace {
// Save numbers 0 to 20 index the array directly. A kind with a higher number needs this size, the
// texts in SavedKindText and the loop in SaveModifiedMasterData extended together.
constexpr int kSaveNumbers = 21;
bool g_saveBlocked[kSaveNumbers] = {};
}  // namespace

// Numbers out of range are ignored. SaveNumberOfLoad gives 0 for the basic settings and for
// unknown kinds; a block set there changes nothing, as no save goes by 0.
void SetMasterDataSaveBlock(int saveNumber, bool blocked) {
    if (saveNumber >= 0 && saveNumber < kSaveNumbers) g_saveBlocked[saveNumber] = blocked;
}

bool MasterDataSaveBlocked(int saveNumber) {
    return saveNumber >= 0 && saveNumber < kSaveNumbers && g_saveBlocked[saveNumber];
}

int SaveMasterData(int n) {
    const MasterKind* kind = BySave(n);
    if (kind == nullptr) return 0;
    if (kind->writer == nullptr || !InEdition(*kind)) return kNotWritten;
    // A blocked kind may still be counted by a line capture: that writes nothing.
    if (MasterDataSaveBlocked(n) && !IsCapturingLines()) return kNotWritten;
    // Constructed before the writer runs and destroyed only after its result is taken, so the
    // whole write falls within its lifetime.
    CommitPart part(n, kind->modified);
    return kind->writer(g_spanDir, g_kindBaseNames[kind->baseName]);
}

int SaveNumberOfLoad(int loadNumber) {
    const MasterKind* kind = ByLoad(loadNumber);
    return kind != nullptr ? kind->save : 0;
}

// The pointer refers to the string inside g_kindBaseNames and holds only while that string is
// unchanged.
const char* MasterDataBaseName(int loadNumber) {
    const MasterKind* kind = ByLoad(loadNumber);
    return kind != nullptr ? g_kindBaseNames[kind->baseName].c_str() : "";
}

// Indexed by save number, not load number: 16 is the course text here. The two elective-group
// files, 18 and 19, share one text.
const char* SavedKindText(int saveNumber) {
    static const char* const kTexts[] = {
        "",           "",           "辞書コード情報", "科目コード情報", "先生情報",   "クラス情報",
        "教室情報",   "科目情報",   "特別科目情報",   "コマ情報",       "学年情報",   "教務情報",
        "会議情報",   "属性情報",   "作成条件情報",   "行事情報",       "コース情報", "生徒情報",
        "選択群情報", "選択群情報", "教科情報",
    };
    return saveNumber >= 0 && saveNumber <= 20 ? kTexts[saveNumber] : "";
}

int* MasterDataModifiedFlag(int saveNumber) {
    const MasterKind* kind = BySave(saveNumber);
    return kind != nullptr ? kind->modified : nullptr;
}

// A failed kind does not stop the later ones. Kinds that are blocked or outside the edition return
// kNotWritten before their flag is touched, and are not counted as failures.
int SaveModifiedMasterData() {
    int failed = 0;
    for (int n = 2; n <= 20; ++n) {
        const int* modified = MasterDataModifiedFlag(n);
        if (modified != nullptr && *modified != 0 && SaveMasterData(n) == kWriteFailed) ++failed;
    }
    return failed;
}

}  // namespace kvr
