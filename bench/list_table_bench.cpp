// Painting the lists of the pickers and master-data screens: a code list of
// 999 teachers, an owner-drawn list of 9,900 rows, and 100 scroll steps
// through it, each redrawn. A paint looks up and draws the window's rows
// only, so the long lists cost what the short ones do.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app_rules/code_list_table.h"
#include "app_rules/list_table.h"
#include "base/canvas.h"
#include "base/scroll_bar_port.h"
#include "data/data_model.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr::bench {
namespace {

constexpr int kTeachers = 999;
constexpr int kLongRows = 9900;
// A client area of 600 pixels: 13-pixel lines leave 41 body rows.
constexpr int kBottom = 600;

void BuildTeachers() {
    static bool built = false;
    if (built) return;
    built = true;
    g_maxTeachers = kTeachers;
    g_maxNameDictEntries = kTeachers + 200;
    AllocDataModel();
    for (int i = 1; i <= kTeachers; ++i) {
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i);
        char name[16];
        std::snprintf(name, sizeof name, "先生%03d", i);
        AppendNameDictEntry(code, name, "ab");
        TeacherRec rec{};
        AppendTeacherWithCode(code, &rec);
    }
    SortNameDict();
}

void PaintCodeList(CCodeListTable& table, RecordingCanvas& canvas) {
    canvas.ops.clear();
    table.DrawHeader(canvas);
    table.DrawRows(canvas);
    table.FillEmptyRows(canvas);
}

void BM_CodeListOf999Teachers(benchmark::State& state) {
    BuildTeachers();
    CCodeListTable table;
    table.SetMode(CODELIST_TEACHER);
    FakeScrollBar bar;
    RecordingCanvas canvas;
    table.LayoutForMode(canvas, 0, 0, 400, kBottom, bar, 0);
    table.firstRow = 500;
    for (auto _ : state) {
        PaintCodeList(table, canvas);
        benchmark::DoNotOptimize(canvas.ops.data());
    }
    state.counters["rows"] = table.rowCount;
}
BENCHMARK(BM_CodeListOf999Teachers);

// The owner loops over every row of every column, as screens do.
void PaintLongList(CPlainListTable& table, RecordingCanvas& canvas, const std::string& text) {
    canvas.ops.clear();
    table.DrawHeader(canvas);
    for (int r = 0; r < table.rowCount; ++r)
        for (int j = 0; j < table.columnCount; ++j) table.DrawCell(canvas, j, r, text);
    table.FillEmptyRows(canvas);
}

CPlainListTable LongList(FakeScrollBar& bar) {
    CPlainListTable table;
    table.SetAttr(LIST_ATTR_COLUMNS, 4);
    for (int j = 0; j < 4; ++j) table.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, j);
    table.SetHeadings("生徒名@性&別@クラス@コース@");
    table.SetAttr(LIST_ATTR_ROWS, kLongRows);
    RecordingCanvas canvas;
    table.Layout(canvas, 0, 0, 400, kBottom, bar);
    return table;
}

void BM_ListOf9900Rows(benchmark::State& state) {
    FakeScrollBar bar;
    CPlainListTable table = LongList(bar);
    table.firstRow = 5000;
    RecordingCanvas canvas;
    const std::string text = "山田太郎　";
    for (auto _ : state) {
        PaintLongList(table, canvas, text);
        benchmark::DoNotOptimize(canvas.ops.data());
    }
}
BENCHMARK(BM_ListOf9900Rows);

void BM_Scroll100StepsThrough9900Rows(benchmark::State& state) {
    FakeScrollBar bar;
    CPlainListTable table = LongList(bar);
    RecordingCanvas canvas;
    const std::string text = "山田太郎　";
    for (auto _ : state) {
        table.firstRow = 0;
        table.currentRow = 0;
        for (int step = 0; step < 100; ++step) {
            if (table.OnVScroll(kScrollLineDown, 0, &bar, bar) == 1)
                PaintLongList(table, canvas, text);
        }
        benchmark::DoNotOptimize(canvas.ops.data());
    }
}
BENCHMARK(BM_Scroll100StepsThrough9900Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
