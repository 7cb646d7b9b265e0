// Print-content edits across a delete of the rows their sheets show: each
// edit keeps naming its own class, teacher, room or piece, the edit of a
// deleted one goes with it, the marks stay on the open sheet, and the
// sheet-change file written afterwards names what the teacher edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app_rules/screen_entry.h"
#include "construction/sheet_change_files.h"
#include "data/classes.h"
#include "data/deletion_cascade.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "layout/print_content_editor.h"
#include "sheet/print_content_store.h"
#include "sheet/sheet_change_records.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

enum class Deleted { kClass, kTeacher, kRoom, kPiece };

std::string EntityCode(int family, int row) {
    const char* code = family == 0   ? g_classes[row - 1].code
                       : family == 1 ? g_teachers[row - 1].code
                                     : g_rooms[row - 1].code;
    return std::string(code, kCodeLength);
}

int RowOfCode(int family, const std::string& code) {
    for (int row = 1; row <= GridEntityCount(family + 1); ++row)
        if (EntityCode(family, row) == code) return row;
    return 0;
}

std::string PieceCode(int piece) {
    return piece > 0 ? std::string(g_pieces[piece - 1].code, kCodeLength) : std::string();
}

int MarkAt(int e, int d, int p) {
    return g_printEditIndex[GridIndex(e, d, p) - 1];
}
int StyleAt(int e, int d, int p) {
    return g_printEditStyle[GridIndex(e, d, p) - 1];
}

struct Cell {
    int entity = 0, day = 0, period = 0;
};

// What the sheet shows of the edits, by what each row is.
using Key = std::tuple<std::string, int, int>;
struct Edit {
    char letter = 0;
    std::string code;  // the entity's
    int day = 0, period = 0;
    bool operator==(const Edit&) const = default;
};

class PrintContentDeletes : public SheetSampleTest,
                            public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadSample(GetParam()));
        g_prinaltoMode = 1;
        for (int& flag : g_sheetChanged) flag = 0;
        folder_ = (std::filesystem::temp_directory_path() /
                   ("kvr_pcd_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "_" + GetParam()))
                      .string() +
                  "/";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        PrintContentStore::Clear();
        for (int& flag : g_sheetChanged) flag = 0;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        SheetSampleTest::TearDown();
    }
    static void ClearMarks() {
        const int rows = std::max({g_maxClasses, g_maxTeachers, g_maxRooms});
        std::fill(g_printEditIndex, g_printEditIndex + rows * g_cellsPerCycle, 0);
        std::fill(g_printEditStyle, g_printEditStyle + rows * g_cellsPerCycle, 0);
    }
    // Every marked cell of the sheet's rows: its mark and styles.
    static std::map<Key, std::pair<int, int>> Marks(int gridKind) {
        const int family = (gridKind - 1) % 3;
        std::map<Key, std::pair<int, int>> marks;
        for (int e = 1; e <= GridEntityCount(gridKind); ++e)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    if (MarkAt(e, d, p) != 0 || StyleAt(e, d, p) != 0)
                        marks[{EntityCode(family, e), d, p}] = {MarkAt(e, d, p), StyleAt(e, d, p)};
        return marks;
    }
    static std::vector<Edit> Edits(int gridKind) {
        std::vector<Edit> edits;
        for (int entry = 1; entry <= PrintContentStore::Count(); ++entry) {
            const PrintContentEdit edit = PrintContentStore::Entry(entry);
            edits.push_back(
                {edit.letter,
                 edit.letter == 'X' ? std::string() : EntityCode((gridKind - 1) % 3, edit.entity),
                 edit.day, edit.period});
        }
        return edits;
    }
    // The first run start of row whose piece answers want.
    static bool FindCell(int gridKind, int row, const std::function<bool(int)>& want, Cell* cell) {
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const int piece = GridCellPiece(gridKind, row, d, p);
                if (piece > 0 && want(piece) &&
                    (p == 1 || GridCellPiece(gridKind, row, d, p - 1) != piece)) {
                    *cell = {row, d, p};
                    return true;
                }
            }
        return false;
    }
    static bool InRow(int gridKind, int row, int piece) {
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p)
                if (GridCellPiece(gridKind, row, d, p) == piece) return true;
        return false;
    }
    // Edits the cell as the editor does: the text on the first line, the
    // first border between periods solid; the entry.
    static int EditCell(int layoutKind, int gridKind, const Cell& cell, int changeKind,
                        const char* text) {
        PrintContentEditor editor;
        editor.Open(DefaultSheetLayout(layoutKind, g_daysPerCycle, g_periodsPerDay), gridKind,
                    cell.entity, cell.day, cell.period);
        EXPECT_TRUE(editor.SetChangeKind(changeKind)) << text;
        editor.StoreLine(0, 0, text);
        if (editor.BorderCount(true) > 0) editor.SetBorderStyle(true, 0, 3, false);
        EXPECT_EQ(editor.Register(), 0) << text;
        return editor.EntryNumber();
    }
    std::string ReadFile(int n) const {
        std::ifstream in(folder_ + "T.SP" + std::to_string(n), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string folder_;
};

// Three edits on the sheet: one whole piece (コマ単位) and one slot (単独) on
// rows after the first, one slot on the first row. A delete of the first
// row, or of the piece edited as a whole: the edits and marks of what is
// left name the same rows by code, what was deleted takes its edit along,
// and the file written and read back puts each text where it was.
TEST_P(PrintContentDeletes, EditsFollowTheirEntitysDeleteAndKeepTheirMarks) {
    struct Case {
        const char* what;
        int sheet;       // of the sheet-change files
        int layoutKind;  // the sheet screen's
        Deleted deleted;
    };
    const Case cases[] = {
        {"one class, class deleted", 2, 516, Deleted::kClass},
        {"all classes, class deleted", 1, 510, Deleted::kClass},
        {"one teacher, teacher deleted", 4, 517, Deleted::kTeacher},
        {"all teachers days down, teacher deleted", 8, 513, Deleted::kTeacher},
        {"one room, room deleted", 6, 518, Deleted::kRoom},
        {"one class, piece deleted", 2, 516, Deleted::kPiece},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the sample as it was loaded.
        ASSERT_NO_FATAL_FAILURE(LoadSample(GetParam()));
        PrintContentStore::Clear();
        ClearMarks();
        for (int& flag : g_sheetChanged) flag = 0;
        const int gridKind = GridKindOfSheetIndex(c.sheet);
        const int family = (gridKind - 1) % 3;
        const int rows = GridEntityCount(gridKind);
        ASSERT_GE(rows, 4);

        // The whole-piece edit: a piece of a later row that the deleted row
        // has no part in.
        Cell whole, single, first;
        const auto notInFirst = [&](int piece) { return !InRow(gridKind, 1, piece); };
        bool found = false;
        for (int row = rows / 2 + 1; row <= rows && !found; ++row)
            found = FindCell(gridKind, row, notInFirst, &whole);
        ASSERT_TRUE(found);
        const int wholePiece = GridCellPiece(gridKind, whole.entity, whole.day, whole.period);
        // The single edit: a lesson of another piece on a row after the first.
        found = false;
        for (int row = 2; row <= rows && !found; ++row)
            found = row != whole.entity &&
                    FindCell(
                        gridKind, row, [&](int p) { return p != wholePiece; }, &single);
        ASSERT_TRUE(found);
        // On the first row: a lesson when it has one.
        if (!FindCell(
                gridKind, 1, [&](int p) { return p != wholePiece; }, &first))
            first = {1, 1, 1};

        const int wholeEntry = EditCell(c.layoutKind, gridKind, whole, 2, "コマ単位の修正");
        EditCell(c.layoutKind, gridKind, single, 1, "単独の修正");
        const int firstEntry = EditCell(c.layoutKind, gridKind, first, 1, "先頭の修正");
        ASSERT_EQ(PrintContentStore::Count(), 3);
        ASSERT_EQ(wholeEntry, 1);

        // What the teacher should see afterwards, worked out by code.
        std::set<int> going;
        std::string deletedCode;
        if (c.deleted == Deleted::kPiece) {
            going.insert(wholeEntry);
        } else {
            going.insert(firstEntry);
            deletedCode = EntityCode(family, 1);
        }
        std::vector<Edit> expected = Edits(gridKind);
        for (int entry : going) expected[static_cast<std::size_t>(entry - 1)] = {'X', "", 0, 0};
        for (int entry = 1; entry <= 3; ++entry) {
            Edit& e = expected[static_cast<std::size_t>(entry - 1)];
            if (e.letter == 'X') {
                const PrintContentEdit was = PrintContentStore::Entry(entry);
                e.day = was.day;
                e.period = was.period;
            }
        }
        const std::map<Key, std::pair<int, int>> before = Marks(gridKind);
        std::map<Key, std::pair<int, int>> marks = before;
        ASSERT_FALSE(marks.empty());
        // The runs of the edits that go, and every cell of a deleted row.
        for (auto it = marks.begin(); it != marks.end();) {
            const auto& [code, day, period] = it->first;
            // A following cell of a run (-k) goes with the run's first.
            int mark = it->second.first;
            if (mark < 0) {
                const auto start = before.find({code, day, period + mark});
                mark = start != before.end() ? start->second.first : 0;
            }
            const bool goes = code == deletedCode || (mark > 0 && going.count(mark) != 0);
            it = goes ? marks.erase(it) : std::next(it);
        }
        // The records the file names: kind, what (entity, or piece for a
        // whole-piece edit), day and period.
        std::set<std::string> records;
        for (int entry = 1; entry <= 3; ++entry) {
            if (going.count(entry) != 0) continue;
            const PrintContentEdit e = PrintContentStore::Entry(entry);
            const std::string what =
                e.letter == 'B' ? PieceCode(wholePiece) : EntityCode(family, e.entity);
            records.insert(std::string("7") + e.letter + what + static_cast<char>('0' + e.day) +
                           static_cast<char>('0' + e.period));
        }
        const std::string singleCode = EntityCode(family, single.entity);

        for (int& flag : g_sheetChanged) flag = 0;
        switch (c.deleted) {
            case Deleted::kClass:
                ASSERT_EQ(DeleteClassWithRefs(1), 0);
                break;
            case Deleted::kTeacher:
                ASSERT_EQ(DeleteTeacherWithRefs(1), 0);
                break;
            case Deleted::kRoom:
                ASSERT_EQ(DeleteRoomWithRefs(1), 0);
                break;
            case Deleted::kPiece:
                ASSERT_EQ(DeletePiece(wholePiece), 0);
                break;
        }
        if (c.deleted != Deleted::kPiece) {
            ASSERT_EQ(GridEntityCount(gridKind), rows - 1);
            ASSERT_EQ(RowOfCode(family, deletedCode), 0);
        }
        EXPECT_EQ(Edits(gridKind), expected);
        EXPECT_EQ(Marks(gridKind), marks);
        // The sheet lost an edit: its work set is written again.
        EXPECT_EQ(g_sheetChanged[c.sheet], 1);

        // Written, then read back into an empty store: the single edit's
        // text stands in its own row's cell again.
        ASSERT_EQ(WriteSheetChangeHead(folder_, "T"), 0);
        ASSERT_EQ(WriteSheetChangeFile(folder_, "T", c.sheet), 0);
        std::set<std::string> written;
        const std::string file = ReadFile(c.sheet);
        for (std::size_t at = 0; at < file.size();) {
            const std::size_t end = file.find("\r\n", at);
            const std::string line = file.substr(at, end - at);
            if (!line.empty() && line[0] == '7') written.insert(line.substr(0, 14));
            at = end == std::string::npos ? file.size() : end + 2;
        }
        EXPECT_EQ(written, records);
        PrintContentStore::Clear();
        ClearMarks();
        ASSERT_EQ(ReadSheetChangeFile(folder_, "T", c.sheet), 0);
        const int row = RowOfCode(family, singleCode);
        ASSERT_GT(row, 0);
        const int mark = MarkAt(row, single.day, single.period);
        ASSERT_GT(mark, 0);
        EXPECT_EQ(PrintContentStore::Line(mark, 0).substr(0, 10), "単独の修正");
        const std::string gone = c.deleted == Deleted::kPiece ? "コマ単位の修正" : "先頭の修正";
        for (int entry = 1; entry <= PrintContentStore::Count(); ++entry)
            EXPECT_NE(PrintContentStore::Line(entry, 0).substr(0, gone.size()), gone)
                << "the deleted one's edit went with it";
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, PrintContentDeletes,
                         ::testing::Values("junior-high", "high-school"));

}  // namespace
}  // namespace kvr
