/*
 * Relates sheet kinds to template groups and file names, and builds the layout and page setup of a
 * sheet without a template file. Group and default lookups go through FindTemplateKind, which
 * refuses comparison sheets, so those get group 0 and the fallback layout. These lookups take the
 * kind as given; a caller that honours the Prinalto mode must pass it through MapTemplateSheetKind
 * first.
 */
#include "sheet/template_kinds.h"

#include <array>

#include "base/screen_types.h"

namespace kvr {

namespace {

constexpr std::array<int, 20> kManagerKinds = {
    SCREEN_ALL_CLASSES_TIMETABLE,  SCREEN_PRINALTO_ALL_CLASSES_H,  SCREEN_PRINALTO_ALL_CLASSES_V,
    SCREEN_ALL_TEACHERS_TIMETABLE, SCREEN_PRINALTO_ALL_TEACHERS_H, SCREEN_PRINALTO_ALL_TEACHERS_V,
    SCREEN_ALL_ROOMS_TIMETABLE,    SCREEN_PRINALTO_ALL_ROOMS_H,    SCREEN_PRINALTO_ALL_ROOMS_V,
    SCREEN_ALL_STUDENTS_TIMETABLE, SCREEN_PRINALTO_ALL_STUDENTS_H, SCREEN_PRINALTO_ALL_STUDENTS_V,
    SCREEN_CLASS_TIMETABLE,        SCREEN_PRINALTO_CLASS,          SCREEN_TEACHER_TIMETABLE,
    SCREEN_PRINALTO_TEACHER,       SCREEN_ROOM_TIMETABLE,          SCREEN_PRINALTO_ROOM,
    SCREEN_STUDENT_TIMETABLE,      SCREEN_PRINALTO_STUDENT,
};

// The sheet kinds that have templates: the comparisons keep their own
// layout files.
const SheetFacts* FindTemplateKind(int kind) {
    const SheetFacts* sheet = FindSheetKind(kind);
    return sheet != nullptr && !sheet->comparison ? sheet : nullptr;
}

}  // namespace

int MapTemplateSheetKind(int sheetKind, int prinaltoMode) {
    // Only mode 1 replaces kinds, and only the single class, teacher and room sheets; a student
    // sheet comes back unchanged.
    if (prinaltoMode != 1) return sheetKind;
    switch (sheetKind) {
        case SCREEN_CLASS_TIMETABLE:
            return SCREEN_PRINALTO_CLASS;
        case SCREEN_TEACHER_TIMETABLE:
            return SCREEN_PRINALTO_TEACHER;
        case SCREEN_ROOM_TIMETABLE:
            return SCREEN_PRINALTO_ROOM;
        default:
            return sheetKind;
    }
}

int TemplateGroupOfKind(int sheetKind) {
    const SheetFacts* sheet = FindTemplateKind(sheetKind);
    return sheet != nullptr ? sheet->templateGroup : 0;
}

std::string StandardTemplateBaseName(int group) {
    return "KVRPRN" + std::to_string(group) + "-000";
}

std::string SelectionFileName(int group) {
    return "KVRPRN-SEL-" + std::to_string(group) + ".DAT";
}

bool IsSelectableSheetKind(int sheetKind) {
    // The ranges rest on the numeric order of the screen constants: a constant added between two
    // ends becomes selectable as well.
    return (sheetKind >= SCREEN_ALL_CLASSES_TIMETABLE && sheetKind <= SCREEN_ROOM_TIMETABLE) ||
           (sheetKind >= SCREEN_PRINALTO_ALL_CLASSES_H && sheetKind <= SCREEN_PRINALTO_ROOM) ||
           sheetKind == SCREEN_STUDENT_TIMETABLE || sheetKind == SCREEN_PRINALTO_STUDENT ||
           sheetKind == SCREEN_ALL_STUDENTS_TIMETABLE;
}

std::span<const int> TemplateSheetKinds() {
    // The span points at a constant array with static storage, so it stays valid for the whole
    // run.
    return kManagerKinds;
}

SheetLayoutRec DefaultSheetLayout(int sheetKind, int days, int periods) {
    const SheetFacts* sheet = FindTemplateKind(sheetKind);
    SheetLayoutRec l;
    // pat: 11-14 all classes, teachers, rooms or students, 21-24 one of them.
    l.pat = sheet != nullptr ? (sheet->perEntity ? 21 : 11) + sheet->entity : 11;
    l.ty = sheet != nullptr && sheet->timeAxis != 0 ? sheet->timeAxis : 1;
    const int entity = l.pat % 10;  // 1 class, 2 teacher, 3 room, 4 student
    const bool perEntity = l.pat >= 20;
    const bool teacherOrRoom = entity == 2 || entity == 3;
    l.mm = 8;
    l.mc = 8;
    l.ml = perEntity && !teacherOrRoom ? 1 : 2;
    // Teacher and room cells show two lines, so the third item set for them below takes effect
    // only once ksu is raised to 3.
    l.ksu = teacherOrRoom ? 2 : 3;
    switch (entity) {
        case 2:
            // Item 2 is the class and 4 the room, so a teacher cell shows the class above the
            // room.
            l.kno1 = 2;
            l.kno2 = 4;
            l.kno3 = perEntity ? 0 : 4;
            break;
        case 3:
            // A room cell shows the subject above the teacher.
            l.kno1 = 1;
            l.kno2 = 3;
            l.kno3 = 3;
            break;
        default:
            l.kno1 = 1;
            l.kno2 = 3;
            l.kno3 = 4;
            break;
    }
    l.gouc = l.gout = l.gour = 1;
    l.xsu = 1;
    l.hou = 1;
    // Only a sheet for one entity follows days and periods; the sheets of all entities start with
    // fixed sizes.
    if (perEntity) {
        l.xx = days;
        l.yy = periods;
        l.ysu = teacherOrRoom ? 3 : 2;
        l.xds = l.yds = 10;
        // 26 and 31 both contain bit 2, which makes teacher sheets mark blocked slots by default.
        // The values for the other sheets lack it.
        l.prn = entity == 2 ? 26 : 0;
        l.mch = entity == 2 ? 4 : 0;
        l.mcf = entity == 2 ? 29 : 0;
        static constexpr std::int8_t kRules[9] = {3, 4, 4, 3, 0, 0, 0, 1, 2};
        for (int i = 0; i < 9; ++i) l.Kei(i) = kRules[i];
    } else {
        l.xx = 6;
        l.yy = teacherOrRoom ? 8 : 5;
        l.ysu = teacherOrRoom ? 21 : 14;
        l.prn = entity == 2 ? 31 : 1;
        l.mch = entity == 2 ? 11 : 8;
        l.mcf = entity == 2 ? 29 : 0;
        static constexpr std::int8_t kRules[9] = {3, 1, 4, 1, 2, 1, 4, 2, 1};
        for (int i = 0; i < 9; ++i) l.Kei(i) = kRules[i];
    }
    return l;
}

PageSetupRec DefaultPageSetup(int sheetKind, std::string_view face, int fontHeight) {
    const SheetFacts* sheet = FindTemplateKind(sheetKind);
    // An unknown kind is treated like a sheet of all entities and gets 52 lines.
    const bool perEntity = sheet != nullptr && sheet->perEntity;
    PageSetupRec p;
    p.siz = 0;
    p.ang = 0;
    p.yln = 297;
    p.xln = 210;
    p.lin = perEntity ? 50 : 52;
    p.col = 84;
    p.uma = p.dma = p.lma = p.rma = 10;
    p.til = 1;
    p.lfHeight = fontHeight;
    p.lfWeight = 400;
    p.lfCharSet = 128;        // Shift-JIS
    p.lfPitchAndFamily = 49;  // fixed pitch, modern
    // The name is cut by bytes to the length the record allows.
    p.lfFaceName = std::string(face.substr(0, PageSetupRec::kFaceNameBytes));
    p.type = TEMPLATE_TYPE_USER;
    return p;
}

}  // namespace kvr
