#include "master/master_cell_edit.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/grade_rec.h"
#include "data/high_school_cascade.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/special_subject_rec.h"
#include "data/structure_kinds.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/course_list.h"
#include "master/elective_group_list.h"
#include "master/master_record_code.h"
#include "master/master_rows.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"
#include "master/special_subject_list.h"
#include "master/student_list.h"
#include "master/subject_name_list.h"
#include "master/subject_value_rules.h"
#include "master/typed_values.h"

namespace kvr {

namespace {

void Stop(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kError);
}

void Info(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kInformation);
}

void RaiseRebuild(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

struct KindTexts {
    char letter;
    const char* nameFailure;
    const char* addFailure;
};

KindTexts Texts(int screenType) {
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            return {'S', "教科名の作成に失敗しました。", "教科情報の登録に失敗しました。"};
        case SCREEN_MEETING_INFO:
            return {'M', "会議名の作成に失敗しました。", "会議情報の登録に失敗しました。"};
        case SCREEN_GRADE_INFO:
            return {'G', "学年名の作成に失敗しました。", "学年情報の登録に失敗しました。"};
        case SCREEN_CLASS_INFO:
            return {'C', "クラス名の作成に失敗しました。", "クラス情報の登録に失敗しました。"};
        case SCREEN_ROOM_INFO:
            return {'R', "教室名の作成に失敗しました。", "教室情報の登録に失敗しました。"};
        case SCREEN_TEACHER_INFO:
            return {'T', "先生名の作成に失敗しました。", "先生情報の登録に失敗しました。"};
        case SCREEN_STUDENT_INFO:
            return {'E', "生徒名の作成に失敗しました。", "生徒情報の登録に失敗しました。"};
        default:
            return {'\0', "", ""};
    }
}

int NameColumn(int screenType) {
    return screenType == SCREEN_TEACHER_INFO ? 1 : 0;
}

bool IsHeadRow(int record) {
    if (g_subjects == nullptr || record < 1 || record > g_subjectCount) return false;
    const char* nameCode = g_subjects[record - 1].subjectNameCode;
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        if (CodesEqual(g_subjectNames[i].code, nameCode)) return true;
    }
    return false;
}

bool RefuseOutsideWholeYear() {
    if (IsWholeYearSpan(g_currentSpan)) return false;
    CurrentHost().ShowText("期間内では変更できません。通年で変更してください。", "",
                           MessageIcon::kInformation);
    return true;
}

bool StoreNumber(std::int32_t* field, std::string_view text, int low, int high,
                 std::string_view message, std::string_view caption) {
    const std::int32_t v = TypedNumber(text);
    if (v < low || v > high) {
        Stop(message, caption);
        return false;
    }
    *field = v;
    return true;
}

bool StoreName(int screenType, int record, int column, std::string_view text) {
    const char* code = MasterRecordCode(screenType, record);
    const int at = code != nullptr ? FindNameDictEntry(code, g_nameDictCount) : -1;
    // A record without a name entry has nowhere to keep a name: nothing changes.
    if (at < 0) return false;
    NameDictEntry& entry = g_nameDict[at];
    if (column == NameColumn(screenType)) {
        if (IsTypedNameEmpty(text)) {
            Stop(Texts(screenType).nameFailure, MasterScreenTitle(screenType));
            return false;
        }
        std::memcpy(entry.name, TypedField(text, 8, 10).data(), 10);
    } else {
        std::memcpy(entry.abbreviation, TypedField(text, 3, 5).data(), 5);
    }
    g_nameDictModified = 1;
    // The spans keep dictionaries of their own: a renamed record is carried.
    NoteSpanSyncAdded(entry.code);
    return true;
}

bool StoreSubjectNumber(int record, int column, std::string_view text) {
    SubjectRec& s = g_subjects[record - 1];
    const std::string caption = "普通科目情報設定";
    const std::int32_t v = TypedNumber(text);
    if (column == 5) {
        if (!StoreNumber(&s.classCount, text, 1, 99, "クラス数の入力が不正です。", caption)) {
            return false;
        }
    } else if (column == 6) {
        const std::string error = ConsecutiveError(v, s.units);
        if (!error.empty()) {
            Stop(error, caption);
            return false;
        }
        s.consecutiveLength = v;
    } else if (column == 7) {
        std::int32_t stored = v;
        const std::string error = UnitsError(v, s.consecutiveLength, s.extraWeek2Hours, &stored);
        if (!error.empty()) {
            Stop(error, caption);
            return false;
        }
        s.units = stored;
    } else {
        s.extraWeek2Hours = ClampExtraHours(v, s.units);
    }
    g_subjectsModified = 1;
    g_rebuildNeeded = 3;
    return true;
}

template <class Rec>
void AddNamedItems(ComboChoice* choice, Rec* rows, int count) {
    for (int n = 1; n <= count && rows != nullptr; ++n) {
        char name[21] = {};
        if (!HasNameEntry(rows[n - 1].code)) continue;
        GetNameByCode(rows[n - 1].code, name);
        choice->items.push_back(std::string(name, 8));
        choice->codes.push_back(std::string(CodeText(rows[n - 1].code)));
    }
}

void SelectCurrent(ComboChoice* choice, const char* current) {
    char name[21] = {};
    GetNameByCode(current, name);
    const std::string key(name, 8);
    choice->selected = static_cast<int>(choice->items.size()) - 1;
    for (std::size_t i = 0; i + 1 < choice->items.size(); ++i) {
        if (choice->items[i].compare(0, key.size(), key) == 0 && HasNameEntry(current)) {
            choice->selected = static_cast<int>(i);
            return;
        }
    }
}

// The subject area of the subject a row belongs to: its head's.
const char* HeadAreaOf(int record) {
    for (int n = record; n >= 1; --n) {
        if (g_subjects[n - 1].subjectAreaCode[0] != ' ' &&
            g_subjects[n - 1].subjectAreaCode[0] != '\0') {
            return g_subjects[n - 1].subjectAreaCode;
        }
    }
    return "S999999999";
}

template <class Rec>
Rec* NamedRecord(Rec* rows, int count, int record) {
    return rows != nullptr && record >= 1 && record <= count ? &rows[record - 1] : nullptr;
}

}  // namespace

std::string MasterScreenTitle(int screenType) {
    return ScreenListCaption(screenType);
}

bool MayStartNewRow(int screenType) {
    if (MayEditInCurrentSpan(screenType, g_currentSpan) != 0) return true;
    CurrentHost().ShowText("期間内では追加できません。通年で追加してください。", "",
                           MessageIcon::kInformation);
    return false;
}

CellAction MasterCellAction(int screenType, int record, int column) {
    if (screenType == SCREEN_SUBJECT_NAMES) return SubjectNameCellAction(record);
    if (screenType == kSpecialSubjectScreen) return SpecialSubjectCellAction(record, column);
    auto wholeYearEdit = [] {
        return RefuseOutsideWholeYear() ? CellAction::kNone : CellAction::kEditBox;
    };
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            return column <= 1 ? wholeYearEdit() : CellAction::kNone;
        case SCREEN_MEETING_INFO:
        case SCREEN_GRADE_INFO:
            if (column <= 1) return wholeYearEdit();
            return column == 2 ? CellAction::kAttributeDialog : CellAction::kNone;
        case SCREEN_CLASS_INFO:
            if (column <= 1) return wholeYearEdit();
            if (column == 2) return CellAction::kCombo;
            return column == 3 ? CellAction::kAttributeDialog : CellAction::kNone;
        case SCREEN_ROOM_INFO:
            if (column <= 1) return wholeYearEdit();
            if (column <= 3) return CellAction::kEditBox;
            return column == 4 ? CellAction::kAttributeDialog : CellAction::kNone;
        case SCREEN_TEACHER_INFO:
            if (column == 0 || (column >= 10 && column <= 12)) return CellAction::kEditBox;
            if (column <= 2) return wholeYearEdit();
            if (column <= 9) return CellAction::kCombo;
            if (column == 13) return CellAction::kToggle;
            return column == 14 ? CellAction::kAttributeDialog : CellAction::kNone;
        case SCREEN_REGULAR_SUBJECT_INFO: {
            if (column == 3 || column == 4) return CellAction::kCombo;
            // Continuation rows have no numbers, mark or extra hours of their own.
            if (!IsHeadRow(record)) return CellAction::kNone;
            if (column == ExtraHoursColumn()) return CellAction::kEditBox;
            if (column == 2) return CellAction::kCombo;
            if (column >= 5 && column <= 7) return CellAction::kEditBox;
            if (column == 8) return CellAction::kSubjectAttributeDialog;
            if (column == 9 && g_schoolKind == 2) return CellAction::kToggle;
            return CellAction::kNone;
        }
        case SCREEN_COURSE_INFO:
            if (column == 0) return CellAction::kEditBox;
            return column == 1 ? CellAction::kDetailScreen : CellAction::kNone;
        case SCREEN_ELECTIVE_GROUP_INFO:
            if (column == 0) return CellAction::kEditBox;
            return column <= 2 ? CellAction::kDetailScreen : CellAction::kNone;
        case SCREEN_STUDENT_INFO:
            if (column <= 1) return wholeYearEdit();
            if (column == 2) return CellAction::kToggle;
            if (column <= 4) return CellAction::kCombo;
            return column <= 6 ? CellAction::kDetailScreen : CellAction::kNone;
        default:
            return CellAction::kNone;
    }
}

bool StoreMasterCellText(int screenType, int record, int column, std::string_view text) {
    const std::string caption = MasterScreenTitle(screenType);
    if (screenType == SCREEN_COURSE_INFO) return column == 0 && StoreCourseName(record, text);
    if (screenType == SCREEN_SUBJECT_NAMES) return StoreSubjectNameCell(record, column, text);
    if (screenType == SCREEN_ELECTIVE_GROUP_INFO)
        return column == 0 && StoreElectiveGroupName(record, text);
    if (screenType == kSpecialSubjectScreen)
        return StoreSpecialSubjectCellText(record, column, text);
    if (ScreenHas(screenType, kNamesInDictionary)) {
        const int nameColumn = NameColumn(screenType);
        if (column == nameColumn || column == nameColumn + 1) {
            return StoreName(screenType, record, column, text);
        }
    }
    if (screenType == SCREEN_ROOM_INFO) {
        RoomRec* r = NamedRecord(g_rooms, g_roomCount, record);
        if (r == nullptr || (column != 2 && column != 3)) return false;
        const bool ok = column == 2 ? StoreNumber(&r->capacity, text, 1, 99,
                                                  "同時数の入力が不正です。", caption)
                                    : StoreNumber(&r->gradeCapacity, text, 1, 99,
                                                  "同時学年数の入力が不正です。", caption);
        if (ok) {
            g_roomsModified = 1;
            RaiseRebuild(1);
        }
        return ok;
    }
    if (screenType == SCREEN_TEACHER_INFO) {
        TeacherRec* t = NamedRecord(g_teachers, g_teacherCount, record);
        if (t == nullptr) return false;
        bool ok = false;
        switch (column) {
            case 0:
                ok = StoreNumber(&t->number, text, 1, 65535, "ユーザ設定表示順の入力が不正です。",
                                 caption);
                break;
            case 10:
                ok = StoreNumber(&t->consecutiveMax, text, 0, 99, "先生連続数の入力が不正です。",
                                 caption);
                break;
            case 11:
                ok = StoreNumber(&t->dailyMax, text, 0, 99, "先生1日時間数の入力が不正です。",
                                 caption);
                break;
            case 12:
                ok = StoreNumber(&t->weeklyLoad, text, 0, 99, "先生持ち時間数の入力が不正です。",
                                 caption);
                break;
            default:
                return false;
        }
        if (ok) {
            g_teachersModified = 1;
            RaiseRebuild(1);
        }
        return ok;
    }
    if (screenType == SCREEN_REGULAR_SUBJECT_INFO) {
        if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
        // The numbers belong to the subject's head row; its continuation
        // rows keep theirs as they are.
        if (!IsHeadRow(record)) return false;
        if (column == ExtraHoursColumn() || (column >= 5 && column <= 7)) {
            return StoreSubjectNumber(record, column == ExtraHoursColumn() ? 10 : column, text);
        }
    }
    return false;
}

bool CreateMasterRecord(int screenType, std::string_view text) {
    if (screenType == SCREEN_COURSE_INFO) return CreateCourse(text);
    if (screenType == SCREEN_SUBJECT_NAMES) return CreateSubjectNameRecord(text);
    if (screenType == SCREEN_ELECTIVE_GROUP_INFO) return CreateElectiveGroup(text);
    if (screenType == kSpecialSubjectScreen) return CreateSpecialSubject(text);
    const std::string caption = MasterScreenTitle(screenType);
    const KindTexts texts = Texts(screenType);
    if (texts.letter == '\0') return false;
    if (g_nameDictCount >= g_maxNameDictEntries) {
        Info("登録数の制限を越えました。", caption);
        return false;
    }
    if (IsNamedKindFull(screenType)) {
        Info("登録数の制限を越えました。", caption);
        return false;
    }
    if (IsTypedNameEmpty(text)) {
        Stop(texts.nameFailure, caption);
        return false;
    }
    const std::string name = TypedField(text, 8, 10);
    const std::string abbreviation = TypedField(name, 3, 5);
    char code[kCodeLength + 1] = {};
    std::memset(code, ' ', kCodeLength);
    code[0] = texts.letter;
    if (MakeNewCode(code, g_nameDictCount) != 0 || FindNameDictEntry(code, g_nameDictCount) >= 0 ||
        InsertNameDictEntry(code, name, abbreviation) < 0) {
        Stop(texts.addFailure, caption);
        return false;
    }
    AppendNamedRecord(screenType, code);
    return true;
}

bool MasterComboItems(int screenType, int record, int column, ComboChoice* choice) {
    *choice = {};
    if (screenType == SCREEN_STUDENT_INFO) return StudentComboItems(record, column, choice);
    const std::string caption = MasterScreenTitle(screenType);
    const char* current = nullptr;
    std::string none = "　　＊　　";
    const char* emptyMessage = nullptr;
    int tableCount = 0;
    if (screenType == SCREEN_CLASS_INFO && column == 2) {
        SchoolClassRec* c = NamedRecord(g_classes, g_classCount, record);
        if (c == nullptr) return false;
        current = c->gradeCode;
        none = "  ＊  ";
        emptyMessage = "学年情報が登録されていません。";
        tableCount = g_gradeCount;
        AddNamedItems(choice, g_grades, g_gradeCount);
    } else if (screenType == SCREEN_TEACHER_INFO && column >= 3 && column <= 9) {
        TeacherRec* t = NamedRecord(g_teachers, g_teacherCount, record);
        if (t == nullptr) return false;
        if (column == 3) {
            current = t->subjectAreaCode;
            none = std::string("   ＊     ").substr(0, 8);
            emptyMessage = "教科情報が登録されていません。";
            tableCount = g_subjectAreaCount;
            AddNamedItems(choice, g_subjectAreas, g_subjectAreaCount);
        } else if (column == 4) {
            current = t->homeroomClassCode;
            emptyMessage = "クラス情報が登録されていません。";
            tableCount = g_classCount;
            AddNamedItems(choice, g_classes, g_classCount);
        } else {
            current = t->meetingCodes[column - 5];
            emptyMessage = "会議情報が登録されていません。";
            tableCount = g_meetingCount;
            AddNamedItems(choice, g_meetings, g_meetingCount);
        }
    } else if (screenType == SCREEN_REGULAR_SUBJECT_INFO && column >= 2 && column <= 4) {
        if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
        const SubjectRec& s = g_subjects[record - 1];
        if (column == 2) {
            current = s.subjectAreaCode;
            emptyMessage = "教科情報が登録されていません。";
            tableCount = g_subjectAreaCount;
            AddNamedItems(choice, g_subjectAreas, g_subjectAreaCount);
        } else if (column == 4) {
            current = s.roomCode;
            emptyMessage = "教室情報が登録されていません。";
            tableCount = g_roomCount;
            AddNamedItems(choice, g_rooms, g_roomCount);
        } else {
            current = s.teacherCode;
            none = "    ＊    ";
            emptyMessage = "先生情報が登録されていません。";
            tableCount = g_teacherCount;
            // Every named teacher may be a candidate: the list holds them all.
            const char* area = HeadAreaOf(record);
            for (int n = 1; n <= g_teacherCount && g_teachers != nullptr; ++n) {
                const TeacherRec& t = g_teachers[n - 1];
                if (!HasNameEntry(t.code)) continue;
                if (!CodesEqual(t.subjectAreaCode, area) && !IsNoneCode(area, 'S')) continue;
                char name[21] = {};
                GetNameByCode(t.code, name);
                choice->items.push_back(std::string(name, 8));
                choice->codes.push_back(std::string(CodeText(t.code)));
            }
        }
    } else {
        return false;
    }
    if (tableCount == 0) {
        Info(emptyMessage, caption);
        *choice = {};
        return false;
    }
    choice->items.push_back(none);
    SelectCurrent(choice, current);
    return true;
}

bool StoreMasterComboChoice(int screenType, int record, int column, const ComboChoice& choice,
                            int index) {
    if (screenType == SCREEN_STUDENT_INFO) return StoreStudentChoice(record, column, choice, index);
    const bool named = index >= 0 && index < static_cast<int>(choice.codes.size());
    auto put = [&](char* field, char kind) {
        if (named) {
            CopyCode(field, choice.codes[static_cast<std::size_t>(index)]);
        } else {
            SetNoneCode(field, kind);
        }
    };
    if (screenType == SCREEN_CLASS_INFO && column == 2) {
        SchoolClassRec* c = NamedRecord(g_classes, g_classCount, record);
        if (c == nullptr) return false;
        put(c->gradeCode, 'G');
        g_classesModified = 1;
        RaiseRebuild(1);
        return true;
    }
    if (screenType == SCREEN_TEACHER_INFO && column >= 3 && column <= 9) {
        TeacherRec* t = NamedRecord(g_teachers, g_teacherCount, record);
        if (t == nullptr) return false;
        if (column == 3) put(t->subjectAreaCode, 'S');
        if (column == 4) put(t->homeroomClassCode, 'C');
        if (column >= 5) put(t->meetingCodes[column - 5], 'M');
        g_teachersModified = 1;
        RaiseRebuild(1);
        return true;
    }
    if (screenType == SCREEN_REGULAR_SUBJECT_INFO && column >= 2 && column <= 4) {
        if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
        SubjectRec& s = g_subjects[record - 1];
        if (column == 2) put(s.subjectAreaCode, 'S');
        if (column == 3) put(s.teacherCode, 'T');
        if (column == 4) put(s.roomCode, 'R');
        g_subjectsModified = 1;
        RaiseRebuild(2);
        return true;
    }
    return false;
}

ComboChoice NewSubjectChoices() {
    ComboChoice choice;
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        const SubjectNameRec& name = g_subjectNames[i];
        if (name.code[0] != 'L' || IsNoneCode(name.code, 'L')) continue;
        choice.items.push_back(std::string(FieldText(name.name)));
        choice.codes.push_back(std::string(CodeText(name.code)));
    }
    choice.selected = choice.items.empty() ? -1 : 0;
    return choice;
}

bool CreateSubjectRecord(const ComboChoice& choice, int index) {
    if (g_subjectCount >= g_maxSubjects) {
        Info("登録数の制限を越えました。", "普通科目情報設定");
        return false;
    }
    if (index < 0 || index >= static_cast<int>(choice.codes.size())) return false;
    const SubjectNameRec* name = nullptr;
    for (int i = 0; i < g_subjectNameCount && g_subjectNames != nullptr; ++i) {
        if (CodeText(g_subjectNames[i].code) == choice.codes[static_cast<std::size_t>(index)])
            name = &g_subjectNames[i];
    }
    if (name == nullptr || g_subjectCount + name->teachers > g_maxSubjects) return false;
    char code[kCodeLength + 1] = {};
    auto make = [&code](int number) {
        std::snprintf(code, sizeof code, "L%04u     ", static_cast<unsigned>(number) % 10000u);
    };
    make(g_subjectCount + 10001);
    for (int k = 1; FindSubjectByCode(code) > 0 && k <= g_maxSubjects; ++k) make(10000 + k);
    SubjectRec buffer{};
    AppendSubjectWithCode(code, *name, &buffer);
    g_relinkNeeded = 1;
    RaiseRebuild(2);
    return true;
}

bool ToggleMasterCell(int screenType, int record, int column) {
    if (screenType == SCREEN_STUDENT_INFO) return column == 2 && ToggleStudentSex(record);
    if (screenType == SCREEN_TEACHER_INFO && column == 13) {
        TeacherRec* t = NamedRecord(g_teachers, g_teacherCount, record);
        if (t == nullptr) return false;
        if ((t->flags & kPartTimeTeacher) != 0) {
            t->flags &= 0xFFF;
        } else {
            t->flags += kPartTimeTeacher;
        }
        g_teachersModified = 1;
        return true;
    }
    if (screenType == SCREEN_REGULAR_SUBJECT_INFO && column == 9 && g_schoolKind == 2) {
        if (record < 1 || record > g_subjectCount || g_subjects == nullptr) return false;
        SubjectRec& s = g_subjects[record - 1];
        if (s.mark != 0) {
            // A subject somebody chose keeps its mark: without it the chosen
            // subject would drop out of the lists that offer it.
            static const char* const kInUse[] = {
                "コース情報で選択されている為に解除できません。",
                "生徒情報で選択されている為に解除できません。",
                "選択群で選択されている為に解除できません。",
            };
            const int use = FindSubjectUse(record - 1);
            if (use < 0) {
                Info(kInUse[-use - 1], "科目情報");
                return false;
            }
        }
        s.mark = s.mark != 0 ? 0 : 1;
        g_subjectsModified = 1;
        return true;
    }
    return false;
}

void NoteAttributeGridClosed(int screenType) {
    g_attributesModified = 1;
    if (screenType == SCREEN_ROOM_INFO) g_roomsModified = 1;
}

namespace {

std::int32_t* SubjectAttributeOf(int screenType, int record) {
    if (screenType == kSpecialSubjectScreen) {
        if (record < 1 || record > g_specialSubjectCount) return nullptr;
        return &g_specialSubjects[record - 1].attribute;
    }
    if (record < 1 || record > g_subjectCount) return nullptr;
    return &g_subjects[record - 1].attribute;
}

}  // namespace

std::int32_t MasterSubjectAttribute(int screenType, int record) {
    const std::int32_t* attribute = SubjectAttributeOf(screenType, record);
    return attribute != nullptr ? *attribute : 0;
}

bool StoreMasterSubjectAttribute(int screenType, int record, std::int32_t value) {
    std::int32_t* attribute = SubjectAttributeOf(screenType, record);
    if (attribute == nullptr) return false;
    *attribute = value;
    (screenType == kSpecialSubjectScreen ? g_specialSubjectsModified : g_subjectsModified) = 1;
    return true;
}

}  // namespace kvr
