// Drawing the all-teachers sheet of a school at the limits (100 classes,
// 999 teachers, a placed timetable) on the recording canvas: one screen
// scrolled to the last teacher with its rules, every row by every slot, the
// printed pages, and the template manager's refresh of an automatic template
// of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app_rules/sheet_change_load.h"
#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "construction/auto_create.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/piece_shape.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "data/work_areas.h"
#include "display/entity_pages.h"
#include "display/entity_sheet.h"
#include "display/export_file.h"
#include "display/sheet_pages.h"
#include "display/timetable_export.h"
#include "layout/clipboard_page.h"
#include "layout/content_fit.h"
#include "layout/entity_selection.h"
#include "layout/template_list.h"
#include "layout/template_pages.h"
#include "school_generator.h"
#include "sheet/export_lines.h"
#include "sheet/print_content_store.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_change_records.h"
#include "sheet/sheet_draw_context.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"

namespace kvr::bench {
namespace {

// The limit school, placed, with teachers and rooms added up to 999.
void PrepareSchool() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    BuildSchool(LimitSchool());
    SeedCreationRandom(1);
    ResetTimetableBuild();
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
    TeacherRec extra = g_teachers[g_teacherCount - 1];
    while (g_teacherCount < 999) {
        char code[16];
        std::snprintf(code, sizeof code, "T%09d", 500000 + g_teacherCount);
        std::copy(code, code + 10, extra.code);
        extra.number = g_teacherCount + 1;
        AppendTeacher(extra);
        InsertNameDictEntry(code, "追加先生", "追");
    }
    RoomRec room = g_rooms[g_roomCount - 1];
    while (g_roomCount < 999) {
        char code[16];
        std::snprintf(code, sizeof code, "R%09d", 500000 + g_roomCount);
        std::copy(code, code + 10, room.code);
        AppendRoom(room);
        InsertNameDictEntry(code, "追加教室", "追");
    }
    for (int kind = 5; kind < kRowFlagKinds; ++kind)
        for (int i = 0; i < g_rowFlagLengths[kind]; ++i) g_rowFlagArrays[kind][i] = 1;
    g_sheetCharWidth = 8;
    g_sheetLineHeight = 15;
}

void BM_TeacherSheetScreenAtLastTeacher(benchmark::State& state) {
    PrepareSchool();
    const SheetDrawContext screen = ScreenSheetContext(503);
    SheetLayoutRec layout = DefaultSheetLayout(503, g_daysPerCycle, g_periodsPerDay);
    FitSheetLayout(screen, layout, 1024, 768, 2);
    layout.sy = g_teacherCount - layout.yy;
    RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        DrawSheetTable(screen, layout, canvas, 20, 0, 2, 2);
        DrawSheetEntityRules(screen, layout, canvas, 20, 0, 2);
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["ops"] = static_cast<double>(canvas.ops.size());
}
BENCHMARK(BM_TeacherSheetScreenAtLastTeacher)->Unit(benchmark::kMicrosecond);

void BM_TeacherSheetEveryRowAndSlot(benchmark::State& state) {
    PrepareSchool();
    const SheetDrawContext screen = ScreenSheetContext(503);
    SheetLayoutRec layout = DefaultSheetLayout(503, g_daysPerCycle, g_periodsPerDay);
    FitSheetLayout(screen, layout, 1e9, 1e9, 2);
    layout.yy = g_teacherCount;
    RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        DrawSheetTable(screen, layout, canvas, 20, 0, 2, 2);
        DrawSheetEntityRules(screen, layout, canvas, 20, 0, 2);
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["ops"] = static_cast<double>(canvas.ops.size());
    state.counters["cells"] = static_cast<double>(layout.xx) * layout.yy;
}
BENCHMARK(BM_TeacherSheetEveryRowAndSlot)->Unit(benchmark::kMillisecond);

// Every printed page of the all-teachers sheet with the shipped template,
// drawn by the page printer at 600 dots per inch.
PageDevice PrinterDevice() {
    PageDevice device;
    device.targetDpiX = device.targetDpiY = 600;
    device.font = {16, 0, 8};
    return device;
}

// A sheet kind with its shipped template.
struct ShippedSheet {
    SheetLayoutRec layout;
    PageSetupRec page;
};
ShippedSheet Shipped(int kind) {
    PrepareSchool();
    return {DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay),
            DefaultPageSetup(kind, "VL Gothic", 16)};
}

void BM_TeacherSheetEveryPrintedPage(benchmark::State& state) {
    const auto [layout, page] = Shipped(503);
    const int pages = CountSheetPages(layout, 2, SelectedSheetEntities(1)).count;
    RecordingCanvas canvas;
    for (auto _ : state) {
        for (int p = 1; p <= pages; ++p) {
            canvas.ops.clear();
            PrintAllSheetPage(layout, page, 2, p, 503, 1, PrinterDevice(), canvas);
            benchmark::DoNotOptimize(canvas.ops.data());
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TeacherSheetEveryPrintedPage)->Unit(benchmark::kMillisecond);

// One page by its number: the first, the middle and the last cost alike.
void BM_TeacherSheetPrintedPage(benchmark::State& state) {
    const auto [layout, page] = Shipped(503);
    const int pages = CountSheetPages(layout, 2, SelectedSheetEntities(1)).count;
    const int number = std::max(1, pages * static_cast<int>(state.range(0)) / 100);
    RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        PrintAllSheetPage(layout, page, 2, number, 503, 1, PrinterDevice(), canvas);
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["page"] = number;
}
BENCHMARK(BM_TeacherSheetPrintedPage)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
// The template manager's refresh of an automatic all-teachers template on a
// fake printer: the selection counted, the grid and font computed (and
// fitted where they do not fit) and the pages counted.
void BM_ManagerRefreshAllTeachersAutomaticTemplate(benchmark::State& state) {
    PrepareSchool();
    TemplateDefaults defaults;
    defaults.face = "ＭＳ 明朝";
    const TemplateEntry automatic = [&] {
        TemplateEntry e = DefaultTemplateEntry(503, defaults);
        e.page.type = TEMPLATE_TYPE_AUTO;
        e.layout.ty = 1;
        return e;
    }();
    FakePrinter printer;
    int pages = 0;
    for (auto _ : state) {
        TemplateEntry e = automatic;
        const ContentFitContext context = SheetFitContext(503, 2, {}, 1);
        const int selected = SelectedEntities(503);
        if (AutoCalculateTemplate(e.layout, e.page, selected, context, printer) == kAutoDidNotFit)
            FitTablesToPage(e.layout, e.page, context, printer);
        pages = ComputePageCount(e.layout, 503, selected, context.days);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ManagerRefreshAllTeachersAutomaticTemplate)->Unit(benchmark::kMicrosecond);

// The export body of every teacher: the all-teachers sheet across (ty 1)
// and down (ty 2), and the per-teacher tables, as CSV (1) and XML (2).
void BM_ExportEveryTeacher(benchmark::State& state) {
    PrepareSchool();
    const int kind = static_cast<int>(state.range(0));
    const int ty = static_cast<int>(state.range(1));
    const int format = static_cast<int>(state.range(2));
    SheetLayoutRec layout = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
    layout.ty = ty;
    layout.ml = format == 2 ? 5 : 1;
    PageSetupRec page = DefaultPageSetup(kind, "VL Gothic", 16);
    page.til = 2;
    TimetableExportRequest request;
    request.layout = &layout;
    request.page = &page;
    request.sheetKind = kind;
    request.week = 2;
    std::size_t bytes = 0;
    for (auto _ : state) {
        g_exportFormat = format;
        g_exportText.clear();
        WriteTimetableXml(request);
        const std::string text =
            WithCrLf(format == 2 ? EscapeXmlLines(g_exportText) : g_exportText);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
        g_exportFormat = 0;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportEveryTeacher)
    ->Args({503, 1, 1})
    ->Args({503, 1, 2})
    ->Args({503, 2, 1})
    ->Args({503, 2, 2})
    ->Args({504, 1, 1})
    ->Args({504, 1, 2})
    ->Unit(benchmark::kMillisecond);
// Reading a teacher sheet's change file of 6,600 one-period edits back
// into the store and the marks.
void BM_ReadTeacherSheetChangesAtTheLimit(benchmark::State& state) {
    PrepareSchool();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvr_sheet_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string root = folder.string() + "/";
    g_timetableName = "TEMP9999";
    WriteSheetChangeHead(root, "B");
    std::string file = MakeDataFileHeader() + "\r\n";
    int records = 0;
    for (int t = 1; t <= g_teacherCount && records < kMaxPrintContentEdits; ++t)
        for (int d = 1; d <= g_daysPerCycle && records < kMaxPrintContentEdits; ++d)
            for (int p = 1; p <= g_periodsPerDay && records < kMaxPrintContentEdits; ++p) {
                const int piece = GetTeacherCellPiece(t, d, p);
                if (piece > 0 && PieceLength(piece) != 1) continue;
                file += "7C" + std::string(g_teachers[t - 1].code, 10) +
                        static_cast<char>('0' + d) + static_cast<char>('0' + p) + "\r\n*" +
                        std::string(60, 'a') + "\r\n";
                ++records;
            }
    std::ofstream(root + "B.SP4", std::ios::binary) << file;
    for (auto _ : state) benchmark::DoNotOptimize(ReadSheetChangeFile(root, "B", 4));
    state.counters["edits"] = PrintContentStore::Count();
    PrintContentStore::Clear();
    ClearSheetCellMarks(517);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadTeacherSheetChangesAtTheLimit)->Unit(benchmark::kMillisecond);

// A whole-subject edit of the all-classes sheet: every class slot of the
// subject marked, after the old marks are cleared.
void BM_WholeSubjectEditOfAllClasses(benchmark::State& state) {
    PrepareSchool();
    int day = 0, period = 0;
    for (int d = 1; d <= g_daysPerCycle && day == 0; ++d)
        for (int p = 1; p <= g_periodsPerDay && day == 0; ++p)
            if (GetClassCellPiece(1, d, p) > 0) day = d, period = p;
    for (auto _ : state) ApplyPrintContentEdit(4, 1, day, period, 3, 0, {});
    int marked = 0;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p)
                marked += g_printEditIndex[GridIndex(c, d, p) - 1] != 0;
    state.counters["cells"] = marked;
    ApplyPrintContentEdit(4, 1, day, period, 3, -1, {});
}
BENCHMARK(BM_WholeSubjectEditOfAllClasses)->Unit(benchmark::kMicrosecond);

// The one-room sheet refitted to the room shown: the room's table lines
// (the most pieces meeting in each period) and its pages counted, the
// print selection narrowed to that room as the screen narrows it. The
// busiest room of the school is taken.
int BusiestRoom() {
    int busiest = 1, most = 0;
    for (int room = 1; room <= g_roomCount; ++room) {
        const int lines = RoomTableLines(room, 2);
        if (lines > most) busiest = room, most = lines;
    }
    return busiest;
}

void BM_OneRoomRefit(benchmark::State& state) {
    const auto [layout, page] = Shipped(SCREEN_ROOM_TIMETABLE);
    const int room = BusiestRoom();
    const SoleEntitySelection sole(2, room);
    int lines = 0, pages = 0;
    for (auto _ : state) {
        lines = RoomTableLines(room, 2);
        pages = CountEntitySheetPages(layout, page, 2, SCREEN_ROOM_TIMETABLE, PrinterDevice());
        benchmark::DoNotOptimize(pages);
    }
    state.counters["rooms"] = g_roomCount;
    state.counters["lines"] = lines;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_OneRoomRefit)->Unit(benchmark::kMicrosecond);

// ｸﾘｯﾌﾟﾎﾞｰﾄﾞ of the all-teachers sheet: its first page drawn at the
// clipboard bitmap's three pixels per millimetre, on the recording canvas
// in place of the bitmap's.
void BM_AllTeachersClipboardPage(benchmark::State& state) {
    const auto [layout, page] = Shipped(503);
    constexpr double kBitmapDpi = kClipboardPixelsPerMm * 25.4;
    PageDevice device;
    device.referenceDpiX = device.referenceDpiY = kBitmapDpi;
    device.targetDpiX = device.targetDpiY = kBitmapDpi;
    // The page font scaled from the screen's 96 dots per inch to the bitmap's.
    const int height = static_cast<int>((page.lfHeight > 0 ? page.lfHeight : 16) * kBitmapDpi / 96);
    device.font = {height, 0, height / 2};
    const ClipboardPage size = ClipboardPageSize(page);
    RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        DrawClipboardPage(layout, page, 503, 2, device, canvas, "");
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["ops"] = static_cast<double>(canvas.ops.size());
    int texts = 0;
    for (const auto& op : canvas.ops) texts += op.kind == RecordingCanvas::Op::Kind::kText;
    state.counters["texts"] = texts;
    state.counters["width"] = size.width;
    state.counters["height"] = size.height;
}
BENCHMARK(BM_AllTeachersClipboardPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvr::bench
