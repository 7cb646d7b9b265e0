#include "master/master_rows.h"

#include "base/screen_types.h"
#include "master/elective_group_list.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/course_list.h"
#include "master/special_subject_list.h"
#include "master/student_list.h"
#include "master/subject_name_list.h"

namespace kvr {

namespace {

constexpr int kMaxListRows = 999;

std::string Name10(const char* code) {
    char name[21] = {};
    GetNameByCode(code, name);
    return std::string(name, 10);
}

// Cut where a double-byte character would be split, so no half shows.
std::string Name8(const char* code) {
    return ToField(Name10(code), 8);
}

std::string Abbrev3(const char* code) {
    char abbreviation[6] = {};
    GetAbbrevByCode(code, abbreviation);
    return ToField(std::string_view(abbreviation, 5), 3);
}

std::string Number(const char* format, int value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

template <class Pred>
bool RowHas(const int* grid, int entity, Pred pred) {
    if (grid == nullptr) return false;
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            if (pred(grid[GridIndex(entity, day, period) - 1])) return true;
        }
    }
    return false;
}

std::string Mark(bool set) {
    return set ? "＊" : "・";
}

bool IsGradeMark(int v) {
    return v == -10 || v == -21 || v == -31 || v == -41 || v == -51 || v == -61 || v == -71 ||
           v == -76;
}

bool IsBlockedMark(int v) {
    return v == -20 || v == -9;
}

// Records of a name-dictionary kind whose code has an entry that is not the
// kind's none entry.
template <class Rec, class Cells>
void NamedRows(Rec* rows, int count, char kind, std::vector<MasterRow>& out, Cells cells) {
    for (int n = 1; n <= count && rows != nullptr; ++n) {
        const char* code = rows[n - 1].code;
        if (code[0] != kind || IsNoneCode(code, kind) || !HasNameEntry(code)) continue;
        if (static_cast<int>(out.size()) >= kMaxListRows) break;
        out.push_back({n, cells(n, rows[n - 1])});
    }
}

const SubjectNameRec* SubjectNameOf(const char* code) {
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        if (CodesEqual(g_subjectNames[i].code, code)) return &g_subjectNames[i];
    }
    return nullptr;
}

std::vector<std::string> SubjectCells(const SubjectRec& s) {
    const bool high = g_schoolKind == 2;
    const int extraColumn = ExtraHoursColumn();
    const int columns = (high ? 10 : 9) + (extraColumn >= 0 ? 1 : 0);
    std::vector<std::string> cells(static_cast<std::size_t>(columns));
    const SubjectNameRec* name = SubjectNameOf(s.subjectNameCode);
    cells[3] = Name10(s.teacherCode);
    cells[4] = Name10(s.roomCode);
    if (name == nullptr) {
        cells[0] = std::string(20, ' ');
        cells[1] = std::string(5, ' ');
        if (!HasMarker(s.code, "LCONT")) cells[2] = Name10(s.subjectAreaCode);
        for (int c = 5; c <= 9 && c < columns; ++c) cells[c] = "  ";
        if (extraColumn >= 0) cells[extraColumn] = "    ";
        return cells;
    }
    cells[0] = std::string(FieldText(name->name));
    cells[1] = std::string(FieldText(name->abbreviation));
    cells[2] = Name10(s.subjectAreaCode);
    cells[5] = Number("%2d", s.classCount);
    cells[6] = Number("%2d", s.consecutiveLength);
    cells[7] = Number("%2d", s.units);
    cells[8] = SubjectConditionText(s.attribute);
    if (high) cells[9] = s.mark != 0 ? "●" : "  ";
    if (extraColumn >= 0) cells[extraColumn] = Number("%4d", s.extraWeek2Hours);
    return cells;
}

}  // namespace

int ExtraHoursColumn() {
    if (g_weekMode != 3) return -1;
    return g_schoolKind == 2 ? 10 : 9;
}

std::string SubjectConditionText(int condition) {
    if (condition == 0) return "なし";
    int label = condition;
    std::string text = "(考)";
    if (condition >= 20) {
        text = "(絶)";
        label -= 20;
    }
    std::string name = label >= 1 && label <= 10 ? g_subjectAttributeNames[label] : "";
    return text + ToField(name, 12);
}

std::vector<MasterColumn> MasterColumns(int screenType) {
    if (screenType == kSpecialSubjectScreen) return SpecialSubjectColumns();
    switch (screenType) {
        case SCREEN_SUBJECT_NAMES:
            return SubjectNameColumns();
        case SCREEN_SUBJECT_AREA_INFO:
            return {{"教科名", 80}, {"略号", 45}};
        case SCREEN_MEETING_INFO:
            return {{"会議名", 80}, {"略号", 45}, {"属性", 45}};
        case SCREEN_GRADE_INFO:
            return {{"学年名", 80}, {"略号", 45}, {"属性", 45}};
        case SCREEN_CLASS_INFO:
            return {{"クラス名", 80}, {"略号", 45}, {"学年名", 80}, {"属性", 45}};
        case SCREEN_ROOM_INFO:
            return {
                {"教室名", 80}, {"略号", 45}, {"同時数", 80}, {"同時学年数", 120}, {"属性", 45}};
        case SCREEN_TEACHER_INFO: {
            std::vector<MasterColumn> c = {{"ユーザ設定表示順", 100},
                                           {"先生名", 80},
                                           {"略号", 45},
                                           {"教科名", 80},
                                           {"クラス名", 80}};
            for (int k = 0; k < 5; ++k) c.push_back({"会議名", 80});
            c.insert(c.end(),
                     {{"連続", 45}, {"1日", 45}, {"持ち", 45}, {"非常", 45}, {"属性", 45}});
            return c;
        }
        case SCREEN_REGULAR_SUBJECT_INFO: {
            std::vector<MasterColumn> c = {{"科目名", 120}, {"略号", 45},   {"教科名", 80},
                                           {"先生名", 80},  {"教室名", 80}, {"クラス数", 80},
                                           {"連続数", 80},  {"単位数", 80}, {"科目属性", 80}};
            if (g_schoolKind == 2) c.push_back({"選択", 45});
            if (g_weekMode == 3) c.push_back({"増減数", 80});
            return c;
        }
        case SCREEN_COURSE_INFO:
            return {{"コース名", 160}, {"科目数", 60}};
        case SCREEN_ELECTIVE_GROUP_INFO:
            return {{"選択群名", 100}, {"科目数", 60}, {"合計単位数", 120}};
        case SCREEN_STUDENT_INFO:
            return {{"生徒名", 80},    {"略号", 45},   {"性別", 45},       {"クラス名", 80},
                    {"コース名", 160}, {"科目数", 60}, {"合計単位数", 100}};
        default:
            return {};
    }
}

void NumberTeacherDisplayOrders() {
    int highest = 0;
    for (int n = 0; n < g_teacherCount && g_teachers != nullptr; ++n) {
        TeacherRec& t = g_teachers[n];
        if (t.number == 0) {
            if (highest >= 65530) {
                t.number = 65535;
            } else {
                t.number = highest / 10 * 10 + 10;
                highest = t.number;
            }
        } else if (t.number >= highest) {
            highest = t.number;
        }
    }
}

std::vector<MasterRow> MasterRows(int screenType) {
    if (screenType == SCREEN_SUBJECT_NAMES) return SubjectNameRows();
    if (screenType == kSpecialSubjectScreen) return SpecialSubjectRows();
    std::vector<MasterRow> rows;
    auto nameAbbrev = [](const char* code) {
        return std::vector<std::string>{Name8(code), Abbrev3(code)};
    };
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            NamedRows(g_subjectAreas, g_subjectAreaCount, 'S', rows,
                      [&](int, const SubjectAreaRec& r) { return nameAbbrev(r.code); });
            break;
        case SCREEN_MEETING_INFO:
            NamedRows(g_meetings, g_meetingCount, 'M', rows, [&](int n, const MeetingRec& r) {
                auto cells = nameAbbrev(r.code);
                cells.push_back(Mark(RowHas(g_meetingAttrGrid, n, [](int v) { return v != 0; })));
                return cells;
            });
            break;
        case SCREEN_GRADE_INFO:
            NamedRows(g_grades, g_gradeCount, 'G', rows, [&](int n, const GradeRec& r) {
                auto cells = nameAbbrev(r.code);
                cells.push_back(Mark(RowHas(g_gradeAttrGrid, n, IsGradeMark)));
                return cells;
            });
            break;
        case SCREEN_CLASS_INFO:
            NamedRows(g_classes, g_classCount, 'C', rows, [&](int n, const SchoolClassRec& r) {
                auto cells = nameAbbrev(r.code);
                cells.push_back(Name10(r.gradeCode));
                cells.push_back(Mark(RowHas(g_classCellState, n, IsBlockedMark)));
                return cells;
            });
            break;
        case SCREEN_ROOM_INFO:
            NamedRows(g_rooms, g_roomCount, 'R', rows, [&](int n, const RoomRec& r) {
                auto cells = nameAbbrev(r.code);
                cells.push_back(Number("%4d", r.capacity));
                cells.push_back(Number("%4d", r.gradeCapacity));
                cells.push_back(Mark(RowHas(g_roomAttrGrid, n, IsBlockedMark)));
                return cells;
            });
            break;
        case SCREEN_TEACHER_INFO:
            NumberTeacherDisplayOrders();
            NamedRows(g_teachers, g_teacherCount, 'T', rows, [&](int n, const TeacherRec& r) {
                std::vector<std::string> cells = {Number("%2d", r.number), Name8(r.code),
                                                  Abbrev3(r.code), Name10(r.subjectAreaCode),
                                                  Name10(r.homeroomClassCode)};
                for (const auto& meeting : r.meetingCodes) cells.push_back(Name10(meeting));
                cells.push_back(Number("%2d", r.consecutiveMax));
                cells.push_back(Number("%2d", r.dailyMax));
                cells.push_back(Number("%2d", r.weeklyLoad));
                cells.push_back((r.flags & kPartTimeTeacher) != 0 ? "○" : "　");
                cells.push_back(
                    Mark(RowHas(g_teacherAttrGrid, n, [](int v) { return v == -9 || v == -5; })));
                return cells;
            });
            break;
        case SCREEN_REGULAR_SUBJECT_INFO:
            for (int n = 1; n <= g_subjectCount && g_subjects != nullptr; ++n) {
                rows.push_back({n, SubjectCells(g_subjects[n - 1])});
            }
            break;
        case SCREEN_COURSE_INFO:
            return CourseRows();
        case SCREEN_STUDENT_INFO:
            return StudentRows();
        case SCREEN_ELECTIVE_GROUP_INFO:
            return ElectiveGroupListRows();
        default:
            break;
    }
    return rows;
}

}  // namespace kvr
