// The master lists of the tables that hold nothing but a name beside their
// references: subject areas, meetings, grades, classes and rooms.
#include "master/master_list_kinds.h"

#include "base/screen_types.h"
#include "data/classes.h"
#include "data/deletion_cascade.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/rebuild_requests.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/structure_kinds.h"
#include "data/subject_area_rec.h"
#include "data/tables.h"
#include "display/info_list_pages.h"
#include "master/master_columns.h"
#include "master/master_list_parts.h"

namespace kvr {

namespace {

// Both cells are looked up from the code, as the record itself holds no name. The row builders
// append their further cells after these two, in the order of the column headings.
std::vector<std::string> NameAndAbbreviation(const char* code) {
    return {ListName8(code), ListAbbreviation3(code)};
}

// Matches exact values, not a range: -21 counts, while -20 and -22 do not. The class and room
// lists use IsBlockedSlotMark instead, and the two sets share no value.
bool IsGradeAttributeMark(int v) {
    return v == -10 || v == -21 || v == -31 || v == -41 || v == -51 || v == -61 || v == -71 ||
           v == -76;
}

// Decides the attribute mark of classes and rooms. A row whose only non-zero value is -10 gets no
// mark there, though it would in the grade list.
bool IsBlockedSlotMark(int v) {
    return v == -20 || v == -9;
}

// ---- subject areas

constexpr NamedTable kAreaTable = {
    .nameFailure = "教科名の作成に失敗しました。",
    .addFailure = "教科情報の登録に失敗しました。",
    .isFull = TableIsFull<g_subjectAreaCount, g_maxSubjectAreas>,
    .append =
        [](const char* code) {
            // A code reported as used ends the append before a record is made or the modified flag
            // is raised.
            if (IsSubjectAreaCodeUsed(code) != 0) return;
            SubjectAreaRec rec{};
            AppendSubjectAreaWithCode(code, &rec);
            g_subjectAreasModified = 1;
        },
    .clearRefs = [](const char* code) { ClearSubjectAreaRefs(code); },
    .drop = [](int record, const char*) { DeleteSubjectArea(record); },
    .swap = SwapSubjectAreas,
};

// ---- meetings and grades

constexpr NamedTable kMeetingTable = {
    .nameFailure = "会議名の作成に失敗しました。",
    .addFailure = "会議情報の登録に失敗しました。",
    .isFull = TableIsFull<g_meetingCount, g_maxMeetings>,
    .append =
        [](const char* code) {
            if (IsMeetingCodeUsed(code) != 0) return;
            // Starts with its fields cleared; the code is handed over separately.
            MeetingRec rec{};
            AppendMeetingWithCode(code, &rec);
            g_meetingsModified = 1;
        },
    .clearRefs = [](const char* code) { ClearMeetingRefs(code); },
    .drop = [](int record, const char*) { DeleteMeeting(record); },
    .swap = SwapMeetings,
};

// Adding a grade marks the grades modified and nothing more, while removing one also asks for the
// events to be reloaded.
constexpr NamedTable kGradeTable = {
    .nameFailure = "学年名の作成に失敗しました。",
    .addFailure = "学年情報の登録に失敗しました。",
    .isFull = TableIsFull<g_gradeCount, g_maxGrades>,
    .append =
        [](const char* code) {
            if (IsGradeCodeUsed(code) != 0) return;
            GradeRec rec{};
            AppendGradeWithCode(code, &rec);
            g_gradesModified = 1;
        },
    .clearRefs = [](const char* code) { ClearGradeRefs(code); },
    .drop =
        [](int record, const char*) {
            DeleteGrade(record);
            // Set after the deletion, so the pending reload concerns the table without the grade.
            g_eventsReloadPending = 1;
        },
    .swap = SwapGrades,
};

std::vector<MasterColumn> MeetingListColumns() {
    return {{"会議名", 80}, {"略号", 45}, {"属性", 45}};
}

// The name and abbreviation are the whole year's; the attribute column
// opens the record's attribute grid.
CellAction AttributeListAction(int, int column) {
    // Meetings and grades share this function, and it tests the meeting list's column numbers for
    // both. The two lists must therefore keep name, abbreviation and attribute in the same places;
    // a column inserted in one of them needs an action function of its own.
    if (column <= meeting_column::kAbbreviation) return WholeYearEditBox();
    return column == meeting_column::kAttribute ? CellAction::kAttributeDialog : CellAction::kNone;
}

// ---- classes

constexpr NamedTable kClassTable = {
    .nameFailure = "クラス名の作成に失敗しました。",
    .addFailure = "クラス情報の登録に失敗しました。",
    .isFull = TableIsFull<g_classCount, g_maxClasses>,
    .append =
        [](const char* code) {
            if (IsClassCodeUsed(code) != 0) return;
            SchoolClassRec rec{};
            AppendClassWithCode(code, &rec);
            // A new class asks for more than a new area, meeting or grade: the links must be made
            // again and a rebuild is requested, besides marking the table modified.
            g_relinkNeeded = 1;
            g_classesModified = 1;
            // Assigned outright, so 3 replaces whatever level was pending, where the room append
            // goes through RaiseRebuildNeeded.
            g_rebuildNeeded = 3;
        },
    .clearRefs = [](const char* code) { DeleteClassRefs(code); },
    .drop =
        [](int record, const char*) {
            DeleteClass(record);
            // Classes, like grades, ask for an events reload when one is removed; the drop hooks
            // of areas, meetings and rooms do not.
            g_eventsReloadPending = 1;
        },
    .swap = SwapClasses,
};

// The grade column is the one that answers with a combo box; ClassGradeChoices fills it and
// StoreClassGrade takes the result. A column outside the known ones gives no action.
CellAction ClassListAction(int, int column) {
    if (column <= class_column::kAbbreviation) return WholeYearEditBox();
    if (column == class_column::kGrade) return CellAction::kCombo;
    return column == class_column::kAttribute ? CellAction::kAttributeDialog : CellAction::kNone;
}

// Lists the grades a class may refer to. The grades are added first, then FinishReferenceCombo
// receives the class's present grade code, the text of the no-grade choice and the message for an
// empty grade table, and its result is returned. Another column or a missing record gives false
// before the choice is touched.
bool ClassGradeChoices(int record, int column, ComboChoice* choice) {
    const SchoolClassRec* c = ListRecord(g_classes, g_classCount, record);
    if (column != class_column::kGrade || c == nullptr) return false;
    AddNamedChoices(choice, g_grades, g_gradeCount);
    return FinishReferenceCombo({.current = c->gradeCode,
                                 .none = "  ＊  ",
                                 .emptyMessage = "学年情報が登録されていません。",
                                 .tableCount = g_gradeCount},
                                ScreenListCaption(SCREEN_CLASS_INFO), choice);
}

// Index refers to the choice list that ClassGradeChoices built, so both must be given the same
// ComboChoice. Another column or a missing record returns false with the class and the flags
// unchanged.
bool StoreClassGrade(int record, int column, const ComboChoice& choice, int index) {
    SchoolClassRec* c = ListRecord(g_classes, g_classCount, record);
    if (column != class_column::kGrade || c == nullptr) return false;
    // The letter is that of the grade being referred to, not the class's own 'C'.
    PutChosenCode(c->gradeCode, 'G', choice, index);
    g_classesModified = 1;
    // Asks for level 1, where adding a class sets 3.
    RaiseRebuildNeeded(1);
    return true;
}

// ---- rooms

constexpr NamedTable kRoomTable = {
    .nameFailure = "教室名の作成に失敗しました。",
    .addFailure = "教室情報の登録に失敗しました。",
    .isFull = TableIsFull<g_roomCount, g_maxRooms>,
    .append =
        [](const char* code) {
            if (IsRoomCodeUsed(code) != 0) return;
            RoomRec rec{};
            AppendRoomWithCode(code, &rec);
            // Rooms take part in the links as classes do, so a new one raises the relink flag too,
            // along with a rebuild at level 2.
            g_relinkNeeded = 1;
            g_roomsModified = 1;
            RaiseRebuildNeeded(2);
        },
    .clearRefs = [](const char* code) { ClearRoomRefs(code); },
    .drop = [](int record, const char*) { DeleteRoom(record); },
    .swap = SwapRooms,
};

// The tests run from left to right and their order matters: the second would also accept the name
// and abbreviation columns, which need the whole-year edit box. The two number columns between
// them and the attribute get a plain edit box, and their text goes to StoreRoomNumber.
CellAction RoomListAction(int, int column) {
    if (column <= room_column::kAbbreviation) return WholeYearEditBox();
    if (column <= room_column::kGradeCapacity) return CellAction::kEditBox;
    return column == room_column::kAttribute ? CellAction::kAttributeDialog : CellAction::kNone;
}

// Stores one of a room's two numbers from typed text. Both have the limits 1 and 99 and differ in
// the field written and the message shown. Name and abbreviation are not handled here: those
// columns, like the attribute, return false.
bool StoreRoomNumber(int record, int column, std::string_view text) {
    RoomRec* r = ListRecord(g_rooms, g_roomCount, record);
    if (r == nullptr) return false;
    const std::string caption = ScreenListCaption(SCREEN_ROOM_INFO);
    bool ok = false;
    if (column == room_column::kCapacity) {
        // Gets the address of the record's own field, so an accepted number lands in the table
        // directly.
        ok = StoreListNumber(&r->capacity, text, 1, 99, "同時数の入力が不正です。", caption);
    } else if (column == room_column::kGradeCapacity) {
        ok = StoreListNumber(&r->gradeCapacity, text, 1, 99, "同時学年数の入力が不正です。",
                             caption);
    } else {
        return false;
    }
    // A refused number must not mark the rooms modified or ask for a rebuild, so the flags wait
    // for the result.
    if (ok) {
        g_roomsModified = 1;
        RaiseRebuildNeeded(1);
    }
    return ok;
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern makes it
// visible to the rest of the program, here and for the four kinds below. The area list has just a
// name and an abbreviation, so it sets no combo, text or attribute hook.
extern const MasterListKind kSubjectAreaList = {
    .screen = SCREEN_SUBJECT_AREA_INFO,
    .columns =
        [] {
            return std::vector<MasterColumn>{{"教科名", 80}, {"略号", 45}};
        },
    .rows =
        [] {
            // The position passed to the lambda goes unused, because areas have no attribute grid
            // to look into.
            return NamedListRows(
                g_subjectAreas, g_subjectAreaCount, 'S',
                [](int, const SubjectAreaRec& r) { return NameAndAbbreviation(r.code); });
        },
    .recordCode = TableCodeAt<g_subjectAreas, g_subjectAreaCount>,
    .cellAction =
        [](int, int column) {
            return column <= area_column::kAbbreviation ? WholeYearEditBox() : CellAction::kNone;
        },
    .sort = [](int column, int order) { SortSubjectAreas(column, order); },
    .orderChanged = [] { g_subjectAreasModified = 1; },
    .named = &kAreaTable,
    .printPage =
        [](ListDevice& device, int page) {
            return PrintSubjectNameListPage(device, SCREEN_SUBJECT_AREA_INFO, page);
        },
};

extern const MasterListKind kMeetingList = {
    .screen = SCREEN_MEETING_INFO,
    .columns = MeetingListColumns,
    .rows =
        [] {
            // Here n is needed as well as the record: it picks the row of the attribute grid that
            // belongs to the meeting, so grid rows and table records must keep the same order.
            return NamedListRows(g_meetings, g_meetingCount, 'M', [](int n, const MeetingRec& r) {
                auto cells = NameAndAbbreviation(r.code);
                // One non-zero value in the row is enough for the mark, whereas the other lists
                // look for particular values.
                cells.push_back(
                    AttributeMark(GridRowHas(g_meetingAttrGrid, n, [](int v) { return v != 0; })));
                return cells;
            });
        },
    .recordCode = TableCodeAt<g_meetings, g_meetingCount>,
    .cellAction = AttributeListAction,
    .sort = [](int column, int order) { SortMeetings(column, order); },
    .orderChanged = [] { g_meetingsModified = 1; },
    .named = &kMeetingTable,
    .printPage = [](ListDevice& device,
                    int page) { return PrintGradeMeetingListPage(device, 3, page); },
};

// Shares its cell actions and its page printer with the meeting list; the printer is told which
// list it has by 1 here and 3 there.
extern const MasterListKind kGradeList = {
    .screen = SCREEN_GRADE_INFO,
    .columns =
        [] {
            return std::vector<MasterColumn>{{"学年名", 80}, {"略号", 45}, {"属性", 45}};
        },
    .rows =
        [] {
            return NamedListRows(g_grades, g_gradeCount, 'G', [](int n, const GradeRec& r) {
                auto cells = NameAndAbbreviation(r.code);
                // A grid row holding 0, 0 and -21 gets the mark; one holding 0, 0 and -20 does
                // not.
                cells.push_back(
                    AttributeMark(GridRowHas(g_gradeAttrGrid, n, IsGradeAttributeMark)));
                return cells;
            });
        },
    .recordCode = TableCodeAt<g_grades, g_gradeCount>,
    .cellAction = AttributeListAction,
    .sort = [](int column, int order) { SortGrades(column, order); },
    .orderChanged =
        [] {
            g_gradesModified = 1;
            // Changing the order of the grades asks for an events reload, just as removing one
            // does.
            g_eventsReloadPending = 1;
        },
    .named = &kGradeTable,
    .printPage = [](ListDevice& device,
                    int page) { return PrintGradeMeetingListPage(device, 1, page); },
};

// The one list here with a combo column, so comboItems and storeChoice are set together: the first
// builds the choices and the second stores the chosen one.
extern const MasterListKind kClassList = {
    .screen = SCREEN_CLASS_INFO,
    .columns =
        [] {
            return std::vector<MasterColumn>{
                {"クラス名", 80}, {"略号", 45}, {"学年名", 80}, {"属性", 45}};
        },
    .rows =
        [] {
            return NamedListRows(g_classes, g_classCount, 'C', [](int n, const SchoolClassRec& r) {
                auto cells = NameAndAbbreviation(r.code);
                // Looked up from the stored grade code each time the rows are built, so the class
                // record keeps the reference and not a copy of the grade's name.
                cells.push_back(ListName10(r.gradeCode));
                cells.push_back(AttributeMark(GridRowHas(g_classCellState, n, IsBlockedSlotMark)));
                return cells;
            });
        },
    .recordCode = TableCodeAt<g_classes, g_classCount>,
    .cellAction = ClassListAction,
    .comboItems = ClassGradeChoices,
    .storeChoice = StoreClassGrade,
    .sort = [](int column, int order) { SortClasses(column, order); },
    .orderChanged =
        [] {
            // A new order moves classes to other positions, so the links are made again and the
            // events reloaded, beyond marking the table modified.
            g_relinkNeeded = 1;
            g_classesModified = 1;
            g_eventsReloadPending = 1;
        },
    .named = &kClassTable,
    .printPage = [](ListDevice& device,
                    int page) { return PrintInfoListPage(device, SCREEN_CLASS_INFO, page); },
};

// The two number columns need storeText, which no other list here sets. A room takes no reference
// from a combo box, so those hooks stay unset.
extern const MasterListKind kRoomList = {
    .screen = SCREEN_ROOM_INFO,
    .columns =
        [] {
            // Five headings stand against the five cells the row builder makes; a column added
            // here needs its cell at the same place there, and its number in RoomListAction.
            return std::vector<MasterColumn>{
                {"教室名", 80}, {"略号", 45}, {"同時数", 80}, {"同時学年数", 120}, {"属性", 45}};
        },
    .rows =
        [] {
            return NamedListRows(g_rooms, g_roomCount, 'R', [](int n, const RoomRec& r) {
                auto cells = NameAndAbbreviation(r.code);
                // The format pads to four places, so 5 is shown behind three blanks and 12 behind
                // two, which lines up the digits in a fixed-width font.
                cells.push_back(ListNumber("%4d", r.capacity));
                cells.push_back(ListNumber("%4d", r.gradeCapacity));
                cells.push_back(AttributeMark(GridRowHas(g_roomAttrGrid, n, IsBlockedSlotMark)));
                return cells;
            });
        },
    .recordCode = TableCodeAt<g_rooms, g_roomCount>,
    .cellAction = RoomListAction,
    .storeText = StoreRoomNumber,
    .sort = [](int column, int order) { SortRooms(column, order); },
    .orderChanged =
        [] {
            // Unlike a new class order, a new room order requests no events reload.
            g_relinkNeeded = 1;
            g_roomsModified = 1;
        },
    .named = &kRoomTable,
    // The rooms file keeps what the grid shows beside each room.
    .attributeGridClosed = [] { g_roomsModified = 1; },
    .printPage = [](ListDevice& device,
                    int page) { return PrintInfoListPage(device, SCREEN_ROOM_INFO, page); },
};

}  // namespace kvr
