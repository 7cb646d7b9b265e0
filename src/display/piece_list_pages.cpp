/*
 * Prints one page of a piece list: the headings go into shared buffers, then each line is composed
 * in g_printText and sent to the device. The lines of all pieces are numbered in one sequence, and
 * a page is a half-open range of it. The two page functions differ in how they derive that range
 * and in the column set they choose. Headings must be set before the lines are printed, because
 * the page header is read from the shared buffers.
 */
#include "display/piece_list_pages.h"

#include <string>

#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "data/default_names.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"
#include "labels/cell_labels.h"
#include "labels/teacher_labels.h"

namespace kvr {

namespace {

// Zero-based character columns where the fields start. They must leave room for the widths
// FormatPieceListLine passes: in the counts set the 20 bytes of the subject from column 6 end just
// where the teacher starts, at 26.
struct Columns {
    int subject, teacher, room, cls, kindLabel, consecutive, hours;
};
constexpr Columns kCountsColumns{6, 26, 36, 46, 58, 63, 72};
constexpr Columns kDetailColumns{6, 28, 38, 48, 58, 65, 73};

// Entities count from 1. The result is null for an unknown kind, an absent table or a number out
// of range, and the title then keeps blanks where the name would stand.
const char* EntityCode(int entity, int kind) {
    switch (kind) {
        case kPieceListTeacher:
            if (g_teachers != nullptr && entity >= 1 && entity <= g_teacherCount)
                return g_teachers[entity - 1].code;
            break;
        case kPieceListClass:
            if (g_classes != nullptr && entity >= 1 && entity <= g_classCount)
                return g_classes[entity - 1].code;
            break;
        case kPieceListRoom:
            if (g_rooms != nullptr && entity >= 1 && entity <= g_roomCount)
                return g_rooms[entity - 1].code;
            break;
        default:
            break;
    }
    return nullptr;
}

// The kind names stop at entry 9, which also stands for every kind past
// the table (the special kinds above 50 and any stray value).
std::string KindLabel(int piece) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return {};
    const int kind = g_pieces[piece - 1].kind;
    // Clamped to 0..9: kind 51 reads entry 9 and a negative kind entry 0.
    return g_pieceKindNames[kind < 0 ? 0 : kind > 9 ? 9 : kind];
}

// Lines from..to (0-based, counted over every line of every piece) of the
// list.
int PrintListedLines(ListDevice& device, const ListedPieces& listed, int kind, int page, int from,
                     int to, bool alternative) {
    // A header that cannot be output gives 0, as a failed line does further down; 1 means the
    // whole range went through.
    if (PrintListPageHeader(device, page, g_listTitle, g_listHeader1, g_listHeader2) == -1) {
        return 0;
    }
    int entry = 0;
    for (std::size_t i = 0; i < listed.pieces.size() && entry < to; ++i) {
        // A piece without a matching line count adds no lines, so the two vectors may differ in
        // length.
        const int lines = i < listed.lines.size() ? listed.lines[i] : 0;
        for (int n = 1; n <= lines; ++n, ++entry) {
            // Lines before the range still advance entry, since the range counts from the start of
            // the list and not of the page.
            if (entry < from || entry >= to) continue;
            FormatPieceListLine(listed.pieces[i], n, kind, alternative);
            if (OutputListLine(g_printText, device) == -1) return 0;
            ClearListLine(g_printText);
        }
    }
    return 1;
}

}  // namespace

int CountListedPieceLines(const ListedPieces& listed) {
    int lines = 0;
    // Negative counts add nothing, in step with PrintListedLines, whose loop prints no line for
    // them.
    for (int n : listed.lines) lines += n > 0 ? n : 0;
    return lines;
}

void SetPieceListHeaders(int entity, int kind) {
    static const char* const kTitles[] = {"先生コマ一覧", "コマ一覧    ", "教室コマ一覧"};
    ClearShortLine(g_listTitle);
    ClearShortLine(g_listHeader1);
    ClearShortLine(g_listHeader2);
    const char* code = EntityCode(entity, kind);
    if (code != nullptr) PutListField(g_listTitle, 0, NameOfCode(code, false), 8);
    // The titles are indexed by PieceListKind, so their order must follow that enum.
    if (kind >= 0 && kind <= 2) PutListField(g_listTitle, 8, kTitles[kind]);
    PutListField(g_listHeader1, 6,
                 "コ マ 名            先  生      教  室    クラス    種別  連続数  単位数");
    EndListLineAfter(g_listHeader1, 77);
    PutListField(g_listHeader2, 0, " ");
}

void FormatPieceListLine(int piece, int n, int kind, bool alternative) {
    // Indexed by PieceListKind as well; an unknown kind falls back to the teacher list's layout.
    static constexpr int kSheetKinds[] = {4, 3, 5};
    SheetLayoutRec layout;
    InitSheetLayout(kSheetKinds[kind >= 0 && kind <= 2 ? kind : 0], layout);
    if (n == 1) {
        // The first line shows the piece's first teacher and room in full.
        layout.gout = 99;
        layout.gour = 2;
        layout.gouc = 2;
    }
    PieceLabels labels;
    ComposePieceListTexts(piece, n, layout, &labels);
    const Columns& c = alternative ? kDetailColumns : kCountsColumns;
    ClearListLine(g_printText);
    PutListField(g_printText, c.subject, labels.subject, 20);
    PutListField(g_printText, c.teacher, labels.teacher, 8);
    PutListField(g_printText, c.room, labels.room, 8);
    PutListField(g_printText, c.cls, labels.cls, 8);
    // The kind, length and hours belong to the piece as a whole, so its further lines leave these
    // columns blank.
    if (n == 1) {
        PutListField(g_printText, c.kindLabel, KindLabel(piece), 4);
        int length = 0, hours = 0, week2Hours = 0;
        GetPieceHours(piece, &length, &hours, &week2Hours);
        PutListNumber(g_printText, c.consecutive, length, 4);
        PutListNumber(g_printText, c.hours, hours, 4);
    }
    EndListLineAfter(g_printText, 79);
}

int PrintPieceListPage(ListDevice& device, const ListedPieces& listed, int entity, int kind,
                       int page, int rowsPerPage, int pageWithin) {
    SetPieceListHeaders(entity, kind);
    return PrintListedLines(device, listed, kind, page, rowsPerPage * pageWithin,
                            rowsPerPage * (pageWithin + 1), false);
}

int PrintPieceListPageAlt(ListDevice& device, const ListedPieces& listed, int entity, int kind,
                          int page, int rowsPerPage) {
    SetPieceListHeaders(entity, kind);
    return PrintListedLines(device, listed, kind, page, rowsPerPage * (page - 1),
                            rowsPerPage * page, true);
}

}  // namespace kvr
