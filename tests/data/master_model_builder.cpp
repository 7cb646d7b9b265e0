/*
 * Fills the global master tables for tests, either record by record or by loading a whole data set
 * from a folder. The record builders go through the program's own append and insert functions and
 * return 1-based rows. Some references are looked up while a record is built, so order counts:
 * subjects before the special subjects and pieces that name them, classes before their pieces. The
 * loader instead frees the model, reads the settings and allocates anew.
 */
#include "master_model_builder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/basic_settings.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/code_indexes.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/duty_rec.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/meeting_rec.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/structure_kinds.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr::test {

int AddName(const char* code, const char* name, const char* abbreviation) {
    char field[kCodeLength];
    CopyCode(field, code);
    return InsertNameDictEntry(field, name, abbreviation);
}

int AddGrade(const char* code) {
    GradeRec rec;
    AppendGradeWithCode(code, &rec);
    return g_gradeCount;
}

int AddMeeting(const char* code) {
    MeetingRec rec;
    AppendMeetingWithCode(code, &rec);
    return g_meetingCount;
}

int AddDuty(const char* code) {
    DutyRec rec;
    std::memcpy(rec.code, code, kCodeLength);
    // Appended to the table directly, with the attribute grid passed along so that the record and
    // its grid row belong together.
    TableAppend(DutyTable(), rec, {g_dutyAttrGrid});
    return g_dutyCount;
}

int AddClass(const char* code, const char* grade) {
    SchoolClassRec rec{};
    AppendClassWithCode(code, &rec);
    std::memcpy(g_classes[g_classCount - 1].gradeCode, grade, kCodeLength);
    return g_classCount;
}

int AddTeacher(const char* code) {
    TeacherRec rec{};
    SetNoneCode(rec.dutyCodes[0], 'A');
    SetNoneCode(rec.dutyCodes[1], 'A');
    AppendTeacherWithCode(code, &rec);
    return g_teacherCount;
}

int AddRoom(const char* code, int capacity) {
    RoomRec rec{};
    AppendRoomWithCode(code, &rec);
    // Set after the append, because AppendRoomWithCode gives a new room a capacity of 1.
    g_rooms[g_roomCount - 1].capacity = capacity;
    return g_roomCount;
}

int AddSubject(const char* code, std::initializer_list<std::pair<const char*, const char*>> rows,
               int length, int units) {
    const int head = g_subjectCount + 1;
    bool first = true;
    for (const auto& [teacher, room] : rows) {
        SubjectRec rec{};
        if (first) {
            CopyCode(rec.code, code);
            CopyCode(rec.subjectNameCode, "L000000001");
            SetNoneCode(rec.subjectAreaCode, 'S');
            rec.rowCount = static_cast<int>(rows.size());
            rec.classCount = 1;
            rec.consecutiveLength = length;
            rec.units = units;
        } else {
            MakeSubjectContRow(&rec);
        }
        // Filled in after MakeSubjectContRow, so each row ends with its own teacher and room
        // whatever that call writes.
        CopyCode(rec.teacherCode, teacher);
        CopyCode(rec.roomCode, room);
        AppendSubject(rec);
        first = false;
    }
    RefreshCodeIndexes();
    return head;
}

int AddSpecialSubject(const char* code, std::initializer_list<const char*> members, int length,
                      int hours) {
    SpecialSubjectRec head{};
    CopyCode(head.code, code);
    std::memset(head.name, ' ', sizeof head.name);
    std::memset(head.abbreviation, ' ', sizeof head.abbreviation);
    std::memset(head.memberSubjectCode, ' ', kCodeLength);
    head.consecutiveLength = length;
    head.hours = hours;
    AppendSpecialSubject(head);
    // The head's row, noted while it is still the last one; members go in below it and do not move
    // it. Inserting them also raises its member count, which is why none is set here.
    const int row = g_specialSubjectCount;
    // Inserted below the head, so the last member is inserted first.
    std::vector<const char*> list(members);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        InsertSpecialSubjectMember(row, FindSubjectByCode(*it));
    }
    return row;
}

int AddPiece(const char* code, const char* subject, std::initializer_list<const char*> classes) {
    const int head = g_pieceCount + 1;
    bool first = true;
    for (const char* cls : classes) {
        PieceRec rec{};
        // Rows after the first carry CONT and a blank subject code; only the first names the piece
        // and its subject.
        CopyCode(rec.code, first ? code : "CONT");
        if (first) {
            CopyCode(rec.subjectCode, subject);
            // The first letter picks the table: for a J code the index is a row of the special
            // subjects, otherwise of the subjects.
            rec.subjectIndex = subject[0] == 'J' ? FindSpecialSubjectByCode(rec.subjectCode)
                                                 : FindSubjectByCode(rec.subjectCode);
        } else {
            std::memset(rec.subjectCode, ' ', kCodeLength);
        }
        rec.classRows = static_cast<int>(classes.size());
        CopyCode(rec.classCode, cls);
        rec.classIndex = FindClassByCode(rec.classCode);
        AppendPiece(rec);
        first = false;
    }
    return head;
}

std::string SampleFolder() {
    return std::string(KVR_SAMPLES_DIR) + "/junior-high";
}

void CopySampleTo(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(SampleFolder())) {
        // Only data files are copied, so a backup found later in the scratch folder was not
        // brought in from the sample.
        if (entry.path().extension() == ".DAT") {
            fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

// The order is fixed: kind 1 brings the capacities and the school year, the month starts need that
// year, and the tables can only be allocated once the capacities are known. Kinds 2 to 16 are then
// read into them; -1 means the allocation failed.
int LoadDataSet(const std::string& folder) {
    FreeDataModel();
    g_schoolKind = kJuniorHighEdition;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    LoadMasterData(1);
    SetMonthStartDays(g_schoolYear);
    if (AllocDataModel() != 0) return -1;
    int failed = 0;
    for (int n = 2; n <= 16; ++n) failed += LoadMasterData(n) != 0 ? 1 : 0;
    return failed;
}

// Binary mode keeps CR LF as given. The header comes to 29 bytes, which tests cut off before they
// reuse the lines of a file.
void WriteDataFile(const std::string& path, const std::string& lines, char version) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "* KAVELO/2-DATA-FILE-TYPE=" << version << "\r\n" << lines;
}

namespace {

// Compares at every byte offset, so a code is found in whichever field it stands, without a list
// of fields to maintain. With no rows the size is 0 and the loop does not start.
template <class Rec>
bool AnyBytes(const Rec* rows, int count, const char* code) {
    const char* bytes = reinterpret_cast<const char*>(rows);
    const std::size_t size = sizeof(Rec) * static_cast<std::size_t>(count);
    for (std::size_t i = 0; i + kCodeLength <= size; ++i) {
        if (std::memcmp(bytes + i, code, kCodeLength) == 0) return true;
    }
    return false;
}

}  // namespace

// A record's own code counts as well, so ask about a code after its record is deleted. The row
// counts bound the search, so leftovers behind the last row are not seen.
bool IsReferencedAnywhere(const char* code) {
    return AnyBytes(g_pieces, g_pieceCount, code) || AnyBytes(g_subjects, g_subjectCount, code) ||
           AnyBytes(g_specialSubjects, g_specialSubjectCount, code) ||
           AnyBytes(g_teachers, g_teacherCount, code) || AnyBytes(g_classes, g_classCount, code) ||
           AnyBytes(g_rooms, g_roomCount, code) || AnyBytes(g_grades, g_gradeCount, code) ||
           AnyBytes(g_meetings, g_meetingCount, code);
}

}  // namespace kvr::test
