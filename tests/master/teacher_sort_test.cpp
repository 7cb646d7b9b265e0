/*
 * Holds two ways of sorting the teachers to the same result: SortTeachers, and
 * SortTeachersByIndex. For each key and direction the test sorts one way, swaps the rows back to
 * where they were, sorts the other way and compares both the codes and a timetable cell of each
 * row. Equal keys must also land in the same order, so a stable sort in just one of the two would
 * fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/teacher_sort.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class TeacherSortTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // Equal names and numbers among others, so the unstable exchange
        // order shows.
        const char* names[] = {"Kato", "Abe", "Kato", "Mori", "Abe", "Ito", "Zen", "Ito"};
        for (int i = 0; i < 8; ++i) {
            char code[11];
            std::snprintf(code, sizeof code, "T%09d", i + 1);
            test::AddName(code, names[i], names[7 - i]);
            test::AddTeacher(code);
            // Gives 0, 3, 2, 1, 0, 3, 2, 1, so each number occurs twice. The second name above
            // runs backwards through the list, which gives it a different order from the first.
            g_teachers[i].number = (i * 3) % 4;
            g_teachers[i].weeklyLoad = 10 + i;
            // The values 0, 7, 14 up to 49 are all different, so a teacher moved without the
            // timetable cells is noticed.
            SetTeacherCellAttr(i + 1, 1, 1, 0, i * 7);  // a trace of each row
        }
    }
    // The codes show the order of the records, and the cells show whether the timetable moved
    // along with them.
    struct State {
        std::vector<std::string> codes;
        std::vector<int> cells;
    };
    State Snapshot() {
        State s;
        for (int n = 1; n <= g_teacherCount; ++n) {
            s.codes.push_back(std::string(CodeText(g_teachers[n - 1].code)));
            s.cells.push_back(GetTeacherCellAttr(n, 1, 1));
        }
        return s;
    }
};

TEST_F(TeacherSortTest, TheIndexSortGivesTheTablesOwnOrder) {
    for (int key : {0, 1, 2, 3, 5, 12, 13, 14}) {
        for (int order : {0, 1}) {
            // Taken anew in each pass, because the table still has the order left by the previous
            // sort.
            const State before = Snapshot();
            SortTeachers(key, order);
            const State expected = Snapshot();
            // Back to the starting order by re-sorting on the trace.
            for (int n = 1; n <= g_teacherCount; ++n) {
                // Rows before n are already in place, so the search starts at n. The codes are
                // unique, so the first match is the right one.
                for (int m = n; m <= g_teacherCount; ++m) {
                    if (std::string(CodeText(g_teachers[m - 1].code)) ==
                        before.codes[static_cast<std::size_t>(n - 1)]) {
                        // SwapTeachers counts from 0 while the loops count from 1.
                        SwapTeachers(n - 1, m - 1);
                        break;
                    }
                }
            }
            // Both sorts must start from the same order, or their handling of equal keys could not
            // be compared.
            ASSERT_EQ(Snapshot().codes, before.codes);
            SortTeachersByIndex(key, order);
            const State got = Snapshot();
            EXPECT_EQ(got.codes, expected.codes) << key << " " << order;
            EXPECT_EQ(got.cells, expected.cells) << key << " " << order;
        }
    }
}

}  // namespace
}  // namespace kvr
