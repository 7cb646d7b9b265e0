/*
 * Computes how much of a sheet fits on a page and steps the content options of its layout.
 * SheetFitContext reads the model's globals into a context, FitRowsColumns turns layout, page and
 * context into maximum counts, and CutTablesToFit applies them to xsu and ysu. Both the fit and
 * the option steps depend on the facts looked up for the sheet kind. The option functions change
 * the layout alone, so the fit has to be computed again after a change that affects widths or
 * axes.
 */
#include "layout/content_fit.h"

#include <algorithm>

#include "base/screen_types.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/work_areas.h"
#include "display/entity_pages.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"

namespace kvr {

namespace {

constexpr double kInchPerMm = 1 / 25.4;

// Truncates, so a table that fits only in part is not counted.
int NonNegative(double value) {
    return value > 0 ? static_cast<int>(value) : 0;
}

// A zero or negative divisor gives 0, so a layout with no lines or no width fits nothing instead
// of dividing by zero.
int Quotient(int numerator, int denominator) {
    return denominator > 0 && numerator > 0 ? numerator / denominator : 0;
}

// A slot past the end of closedSlots counts as open, which is why an empty vector means that
// nothing is closed.
int OpenPeriods(const ContentFitContext& c, int day) {
    int open = 0;
    for (int p = 0; p < c.periods; ++p) {
        const std::size_t slot = static_cast<std::size_t>(day * c.periods + p);
        if (slot >= c.closedSlots.size() || c.closedSlots[slot] == 0) ++open;
    }
    return open;
}

// Days that fit width characters at a period width from the first day shown.
int DaysAcross(const SheetLayoutRec& l, const ContentFitContext& c, int width) {
    const int period = l.ml + l.mm;
    if (width <= 0 || period <= 0 || c.periods <= 0) return 0;
    // With the low bit of prn clear, each day takes its full width: 100 characters, ml 1, mm 3 and
    // 6 periods give 100 / 24 = 4 days.
    if ((l.prn & 1) == 0) return width / (period * c.periods);
    int used = 0;
    int days = 0;
    // With the bit set, closed periods take no width, so days differ and are added one by one from
    // dx. The day that overflows is not counted; a wholly closed day adds nothing and still
    // counts.
    for (int d = l.dx; d < c.days; ++d) {
        used += OpenPeriods(c, d) * period;
        if (used > width) break;
        ++days;
    }
    return days;
}

// Characters the options in mcf add beside the name. Bits 4 and 8 are read together, and 8 alone
// adds nothing. For mcf 21 (16 + 4 + 1) the sum is 4 + 9 + 3 = 16.
int TeacherNameExtra(int mcf) {
    int o = (mcf & 1) ? 4 : 1;
    if ((mcf & 12) == 4) o += 9;
    if ((mcf & 12) == 12) o += 4;
    if (mcf & 16) o += 3;
    return o;
}

// Works in device pixels because the gaps xds and yds are in millimetres while the table itself is
// in characters and lines. One gap is counted with each table, the last one included.
TablesFit FitPerEntity(const SheetLayoutRec& l, const PageSetupRec& page,
                       const ContentFitContext& c) {
    TablesFit fit;
    const double w = c.metrics.charWidth;
    // Off the printer a line is one pixel taller.
    const double a = c.metrics.lineHeight + (c.forPrinter == 0 ? 1 : 0);
    if (page.col > 0) {
        const double table =
            w * EntityTableFitWidth(l, c.days) + c.metrics.dpiX * kInchPerMm * l.xds;
        if (table > 0) fit.across = NonNegative(w * page.col / table);
    }
    int n = c.periods;
    // A room can need more rows than there are periods, so the tallest chosen room sets the height
    // for all tables.
    if (EntityOfSheetKind(c.sheetKind) == SheetEntity::kRoom) n = std::max(n, c.roomRows);
    // Decides the heading's height below: two lines when name and extras stay left of the column
    // edge, three when they do not.
    const bool nameFits =
        w * (l.ml + l.mc + TeacherNameExtra(l.mcf) + 1) < w * EntityColumnEdge(l, l.xx);
    const int lines = page.til == 2 ? page.lin : page.lin - 4;
    const double t = c.metrics.dpiY * kInchPerMm;
    if (page.lin > 0) {
        // With lin 60, til other than 2, ksu 2, six rows, no gap and a fitting name, 56 lines are
        // left and a table takes 2 + 12, so 4 fit down.
        const double table =
            nameFits ? 2 * a + a * l.ksu * n + t * l.yds : a * l.ksu * n + t * l.yds + 3 * a;
        if (table > 0) fit.down = NonNegative(a * lines / table);
    }
    return fit;
}

// With ty 2 entities run across and days down, otherwise the reverse. For ty 2, col 100, ml 2 and
// mm 4 give (100 - 6 - 4) / 6 = 15 entities across.
TablesFit FitAllEntities(const SheetLayoutRec& l, const PageSetupRec& page,
                         const ContentFitContext& c) {
    TablesFit fit;
    // Points at whichever count holds the days, so that one is cut to the days left from dx: 5
    // days starting at dx 2 allow at most 3.
    int* dayCount = nullptr;
    if (l.ty == 2) {
        fit.across = Quotient(page.col - 3 * l.ml - 4, l.ml + l.mm);
        fit.down = Quotient(page.lin - l.mch - SheetTitleLines(page), l.ksu * c.periods);
        dayCount = &fit.down;
    } else {
        fit.across = DaysAcross(l, c, page.col - l.mch - 2);
        fit.down = Quotient(page.lin - 2 - SheetTitleLines(page), l.ksu);
        dayCount = &fit.across;
    }
    *dayCount = std::max(std::min({*dayCount, c.days, c.days - l.dx}), 0);
    return fit;
}

// The rooms chosen in a room sheet's selection array.
std::vector<int> ChosenRooms(int sheetKind) {
    std::vector<int> rooms;
    const int array = RowFlagArrayOfSheetKind(sheetKind);
    if (g_rowFlagArrays[array] == nullptr) return rooms;
    // The array may be shorter than the room list; rooms past its end count as not chosen.
    const int count = std::min(g_roomCount, g_rowFlagLengths[array]);
    for (int i = 0; i < count; ++i)
        if (g_rowFlagArrays[array][i] == 1) rooms.push_back(i + 1);
    return rooms;
}

// The rows the chosen rooms need: one-room tables the tallest table's
// lines; a time-down all-rooms sheet the sub-rows of its open slots, each
// as many as the fullest room holds pieces there.
int RoomRowsOfSheet(const ContentFitContext& c, int week) {
    const std::vector<int> rooms = ChosenRooms(c.sheetKind);
    int rows = 0;
    if (IsPerEntitySheetKind(c.sheetKind)) {
        for (int room : rooms) rows = std::max(rows, RoomTableLines(room, week));
        return rows;
    }
    // The second week has slots of its own only when g_weekMode is at least 1; otherwise week 1
    // reads the same slots as the first.
    const int shownWeek = week == 1 && g_weekMode >= 1 ? 1 : 0;
    for (int slot = 0; slot < c.days * c.periods; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        if (at < c.closedSlots.size() && c.closedSlots[at] != 0) continue;
        rows += RoomSubRows(rooms, {CycleSlot(slot, shownWeek)});
    }
    return rows;
}

}  // namespace

SheetEntity EntityOfSheetKind(int k) {
    // Indexed by the entity number in the sheet facts, so the order here must match that
    // numbering.
    static constexpr SheetEntity kEntities[4] = {SheetEntity::kClass, SheetEntity::kTeacher,
                                                 SheetEntity::kRoom, SheetEntity::kStudent};
    const SheetFacts* sheet = FindSheetKind(k);
    return sheet != nullptr ? kEntities[sheet->entity] : SheetEntity::kNone;
}

bool IsPerEntitySheetKind(int k) {
    const SheetFacts* sheet = FindSheetKind(k);
    return sheet != nullptr && sheet->perEntity;
}

bool IsCompareSheetKind(int k) {
    const SheetFacts* sheet = FindSheetKind(k);
    return sheet != nullptr && sheet->comparison;
}

namespace {

// What the sheets of one entity take: the row-flag arrays their
// all-entities and one-entity kinds print from, and the item naming the
// entity itself, which the item cycle passes over.
struct EntitySheetFacts {
    int allRowFlags;
    int oneRowFlags;
    int ownItem;
};

// Indexed by the value of SheetEntity: a new or moved enumerator needs the same change here.
constexpr EntitySheetFacts kEntitySheets[] = {
    {.allRowFlags = 5, .oneRowFlags = 8, .ownItem = 2},    // classes
    {.allRowFlags = 6, .oneRowFlags = 9, .ownItem = 3},    // teachers
    {.allRowFlags = 7, .oneRowFlags = 10, .ownItem = 4},   // rooms
    {.allRowFlags = 14, .oneRowFlags = 13, .ownItem = 2},  // students
};

const EntitySheetFacts* EntitySheetFactsOf(int sheetKind) {
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    // kNone has no row in the table and must be caught before indexing.
    return entity == SheetEntity::kNone ? nullptr : &kEntitySheets[static_cast<int>(entity)];
}

}  // namespace

int RowFlagArrayOfSheetKind(int k) {
    const EntitySheetFacts* facts = EntitySheetFactsOf(k);
    // An unknown kind falls back to the all-classes array, so the result can be used as an index
    // without a check.
    if (facts == nullptr) return 5;
    return IsPerEntitySheetKind(k) ? facts->oneRowFlags : facts->allRowFlags;
}

int NameColumnWidth(const SheetLayoutRec& l) {
    // This pattern test comes before the others and fixes the width at 4 whatever the name length.
    if (l.pat % 100 >= 20) return 4;
    if (l.ty == 1) {
        const int b = TeacherExtrasWidth(l.mcf);
        // With one line per entity the name and its extras stand side by side and their widths
        // add; with more lines the wider one decides.
        return l.ksu == 1 ? l.mc + b : std::max(l.mc, b);
    }
    if (l.hou == 1) return l.mcf != 0 ? 2 : 1;
    // Integer division: a name length of 5 gives 2.
    return l.mc / 2;
}

ContentFitContext SheetFitContext(int sheetKind, int week, const PrintGridMetrics& metrics,
                                  int forPrinter) {
    ContentFitContext c;
    c.sheetKind = sheetKind;
    c.days = SheetWeekDays(week);
    c.periods = g_periodsPerDay;
    c.forPrinter = forPrinter;
    c.metrics = metrics;
    // Days of the second week follow those of the first in the school's grid, so reading starts
    // after g_firstWeekDays there.
    const int firstDay = week == 1 && g_weekMode >= 1 ? g_firstWeekDays : 0;
    c.closedSlots.assign(static_cast<std::size_t>(std::max(c.days * c.periods, 0)), 0);
    for (int d = 0; d < c.days; ++d)
        for (int p = 0; p < c.periods; ++p)
            if (GetSchoolCellAttr(firstDay + d + 1, p + 1) == -11)
                c.closedSlots[static_cast<std::size_t>(d * c.periods + p)] = 1;
    // Must come after closedSlots is filled, because counting the room rows skips closed slots.
    if (EntityOfSheetKind(sheetKind) == SheetEntity::kRoom) c.roomRows = RoomRowsOfSheet(c, week);
    return c;
}

TablesFit FitRowsColumns(SheetLayoutRec& layout, const PageSetupRec& page,
                         const ContentFitContext& context) {
    // Set before the fit, since the all-entities fit subtracts mch from the page. The layout's xsu
    // and ysu stay as they were until CutTablesToFit.
    layout.mch = NameColumnWidth(layout);
    return IsPerEntitySheetKind(context.sheetKind) ? FitPerEntity(layout, page, context)
                                                   : FitAllEntities(layout, page, context);
}

// Lowers the counts but never raises them to the maximum; a negative count becomes 0.
void CutTablesToFit(SheetLayoutRec& layout, const TablesFit& fit) {
    layout.xsu = std::max(std::min(layout.xsu, fit.across), 0);
    layout.ysu = std::max(std::min(layout.ysu, fit.down), 0);
}

// On a class sheet, whose own item is 2, the steps run 0, 1, 3, 4 and back to 0. On a room sheet,
// 3 goes to 0 because its own item 4 is passed over.
int NextItemKind(int item, int sheetKind) {
    const EntitySheetFacts* facts = EntitySheetFactsOf(sheetKind);
    const int own = facts != nullptr ? facts->ownItem : 0;
    int next = item + 1;
    if (next == own) ++next;
    return next > 4 ? 0 : next;
}

WidthRange ItemWidthRange(int sheetKind) {
    return IsPerEntitySheetKind(sheetKind) ? WidthRange{2, 20} : WidthRange{1, 20};
}

int ClampItemWidth(int mm, int sheetKind) {
    const WidthRange r = ItemWidthRange(sheetKind);
    return std::clamp(mm, r.lowest, r.highest);
}

// Expects a value already in range: 12 stepped down in 2-8 gives 11, which is above the highest
// and so lands on 2.
int StepWrapped(int value, int up, int lowest, int highest) {
    const int next = up ? value + 1 : value - 1;
    if (next > highest) return lowest;
    if (next < lowest) return highest;
    return next;
}

void SpinNameLength(SheetLayoutRec& l, int up) {
    l.mc = StepWrapped(l.mc, up, 2, 8);
}

void SpinItemWidth(SheetLayoutRec& l, int up, int sheetKind) {
    const WidthRange r = ItemWidthRange(sheetKind);
    // Clamped first so that a stale width steps from the nearest end: 25 goes down to 19 instead
    // of wrapping to the lowest.
    l.mm = StepWrapped(ClampItemWidth(l.mm, sheetKind), up, r.lowest, r.highest);
    // Widening the item again does not turn the headings back; hou stays 2 until it is toggled or
    // the axes are swapped.
    if (l.mm == 2 && l.ty != 1) l.hou = 2;
}

bool SwapAxes(SheetLayoutRec& l, int sheetKind, int prinaltoMode) {
    if (prinaltoMode == 1 || IsPerEntitySheetKind(sheetKind)) return false;
    if (l.ty == 1) {
        l.ty = 2;
    } else {
        l.ty = 1;
        // With ty 1 the heading toggle does nothing, so a leftover 2 could not be changed there
        // and is reset.
        l.hou = 1;
    }
    return true;
}

void ToggleHeadingDirection(SheetLayoutRec& l) {
    if (l.ty == 1) return;
    l.hou = l.hou == 2 ? 1 : 2;
}

int NextStartDay(int dx, int days) {
    return dx + 1 >= days ? 0 : dx + 1;
}

std::string StartDayCaption(int dx, int week) {
    // In week 1 dx counts from the second week's start, in week 2 through both weeks. With
    // g_weekMode 1 and g_firstWeekDays 5, dx 0 in the former and dx 5 in the latter both name day
    // 6.
    const bool second = week == 1 || (week == 2 && dx >= g_firstWeekDays);
    // The day of the cycle, named as the sheet heads its column: a cycle
    // without Saturday has no label slot of its sixth day.
    const int day = (week == 1 && g_weekMode >= 1 ? g_firstWeekDays : 0) + dx + 1;
    return (second ? "２週" : "１週") + SheetDayLabel(day);
}

namespace {

// Returns a pointer into the layout so that pressing and display share one mapping of rows to
// fields. Rows outside 1-5 give null, so callers check the row first.
std::int32_t* NameForm(SheetLayoutRec& l, int row) {
    switch (row) {
        case 1:
            return &l.flgl;
        case 2:
            return &l.flgt;
        case 3:
            return &l.flgc;
        case 4:
            return &l.flgr;
        case 5:
            return &l.flgs;
        default:
            return nullptr;
    }
}

// Also reports how many modes the row cycles through; classes have one more than teachers and
// rooms. Subject and student rows give null and 0, so Meaningless must be tested before the result
// is used.
std::int32_t* JointMode(SheetLayoutRec& l, int row, int* modes) {
    switch (row) {
        case 2:
            *modes = 3;
            return &l.gout;
        case 3:
            *modes = 4;
            return &l.gouc;
        case 4:
            *modes = 3;
            return &l.gour;
        default:
            *modes = 0;
            return nullptr;
    }
}

bool Meaningless(int row, int column) {
    return (row == 1 || row == 5) && column >= 3;
}

}  // namespace

bool PressItemMatrix(SheetLayoutRec& l, int row, int column) {
    if (row < 1 || row > 5 || column < 1 || column > 4 || Meaningless(row, column)) return false;
    // The three form columns exclude one another, as they store 0, 1 or 2 in the same field.
    if (column <= 3) {
        *NameForm(l, row) = column - 1;
        return true;
    }
    int modes = 0;
    // Column 4 advances through the modes and wraps: the class row goes from 3 to 0, the teacher
    // row from 2 to 0.
    std::int32_t* joint = JointMode(l, row, &modes);
    *joint = (*joint + 1) % modes;
    return true;
}

std::string_view ItemMatrixText(const SheetLayoutRec& layout, int row, int column) {
    static constexpr std::string_view kJoint[] = {"なし", "全部", "先頭", "連続"};
    if (row < 1 || row > 5 || column < 1 || column > 4) return {};
    if (Meaningless(row, column)) return "―";
    // NameForm and JointMode need a layout they could change, so a copy is read here and the
    // caller's stays const.
    SheetLayoutRec l = layout;
    if (column <= 3) return *NameForm(l, row) == column - 1 ? " **" : "";
    int modes = 0;
    const std::int32_t joint = *JointMode(l, row, &modes);
    // A stored mode outside the row's range is shown as the first name, so the table is never
    // indexed beyond its end.
    return joint >= 0 && joint < modes ? kJoint[joint] : kJoint[0];
}

}  // namespace kvr
