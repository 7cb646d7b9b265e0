// The junior-high standard data as it ships (samples/seeds), made into a
// new data set as the start-up makes one: every class gets its grade's whole
// week of lessons, in the data set and in every span the division at
// creation made, the division lists every subject name on its grade's tab,
// and automatic creation places every lesson.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app_rules/environment_file.h"
#include "app_rules/startup_loader.h"
#include "autocreate_run.h"
#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "datasets/data_set_choice.h"
#include "datasets/new_data_set.h"
#include "datasets/span_division.h"
#include "datasets/span_division_grid.h"
#include "master/piece_counts.h"
#include "master/school_setup.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

const std::string kShippedSeeds = std::string(KVR_SAMPLES_DIR) + "/seeds";
// A junior-high week: 1,015 standard hours a year over 35 weeks.
constexpr int kWeekUnits = 29;

std::string CurriculumNameText(const char* text, std::size_t size) {
    std::string s(text, size);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The grade (1-3) a subject name belongs to: the last character of its code,
// as the grade codes end; 0 for none.
int CurriculumGradeOf(const SubjectNameRec& name) {
    const char last = name.code[sizeof name.code - 1];
    return last >= '1' && last <= '3' ? last - '0' : 0;
}

// Loads a folder of the data set (its root or a span's) as the start-up
// loads the data set: 1 loaded.
int LoadCurriculumFolder(const std::string& folder) {
    FreeDataModel();
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    return LoadStartupDataSet();
}

// The subject names of the loaded table by grade (0: of no grade), with
// their weekly units.
using GradeNames = std::array<std::map<std::string, int>, 4>;
GradeNames CurriculumNamesByGrade() {
    GradeNames names;
    for (int n = 1; n <= g_subjectNameCount; ++n) {
        const SubjectNameRec& name = g_subjectNames[n - 1];
        if (name.code[1] == '9') continue;
        names[CurriculumGradeOf(name)][std::string(name.code, 10)] = name.units;
    }
    return names;
}

// What a class holds once its data set is loaded: its grade and, per
// subject name of its pieces, the units.
struct ClassWeek {
    int grade = 0;
    std::map<std::string, int> units;  // by subject-name code
    int total = 0;
    int pieces = 0;
};

std::vector<ClassWeek> CurriculumClassWeeks() {
    std::vector<ClassWeek> weeks(static_cast<std::size_t>(g_classCount));
    for (int c = 1; c <= g_classCount; ++c) weeks[c - 1].grade = GetGradeOfClass(c);
    for (int p = 1; p <= g_pieceCount; ++p) {
        const PieceRec& piece = g_pieces[p - 1];
        EXPECT_EQ(piece.code[0], 'P') << "piece row " << p;
        EXPECT_GE(piece.classIndex, 1) << "piece row " << p;
        EXPECT_GE(piece.subjectIndex, 1) << "piece row " << p;
        if (piece.classIndex < 1 || piece.subjectIndex < 1) continue;
        const SubjectRec& subject = g_subjects[piece.subjectIndex - 1];
        ClassWeek& week = weeks[piece.classIndex - 1];
        week.units[std::string(subject.subjectNameCode, 10)] += subject.units;
        week.total += subject.units;
        ++week.pieces;
    }
    return weeks;
}

// The names a tab of the division lists, its rows scrolled through from
// top to bottom.
std::vector<std::string> TabNames(const SpanDivision& division, int group) {
    SelectGridModel grid;
    LayoutDivisionGrid(grid, 8, 16, true);
    std::map<int, std::string> shown;
    for (int v = 0; v <= DivisionVerticalLimit(division, group); ++v) {
        FillDivisionGrid(grid, division, group, v, 0);
        for (int row = 1; row <= kDivisionSubjectRows; ++row)
            if (!grid.Cell(0, row)->text.empty()) shown[v + row - 1] = grid.Cell(0, row)->text;
    }
    std::vector<std::string> names;
    for (const auto& [at, name] : shown) names.push_back(name);
    return names;
}

struct NewSchool {
    std::array<int, 3> counts;
    int weekSystem;
    int cycleUnits;  // lessons of a class in the board's cycle
};

class StandardCurriculum : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The seeds as the program ships them, found beside the program.
        SetSettingsFolder(kShippedSeeds);
    }
    void TearDown() override {
        SetSettingsFolder("");
        FreeDataModel();
        ModelTest::TearDown();
    }

    // 新規データ with the standard data and automatic pieces, the class
    // counts, the school-information dialog taken as it opens, and the
    // division when given: the data set's folder.
    std::string MakeDataSet(const TempFolder& data, const std::array<int, 3>& counts,
                            int weekSystem, const std::function<void()>& division = {}) {
        FreeDataModel();
        ResetModelSettings();
        g_schoolKind = kJuniorHighEdition;
        host.shown.clear();
        const NewDataSetFolder made = PrepareNewDataSetFolder(data.path(), "school");
        EXPECT_EQ(made.refusal, 0);
        EXPECT_EQ(AcceptNewDataSet(made.folder, "みどり中", weekSystem, true), kDataSetNewStandard);
        ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
        EXPECT_TRUE(CreateStandardData(counts, false));
        EXPECT_TRUE(BeginNewDataSet(
            kDataSetNewStandard, 1,
            [] {
                SchoolSetup setup = OpenSchoolSetup();
                for (int item = kSetupYear; item <= kSetupMorning; ++item)
                    SetupRangeLabel(setup, item);
                return ExecuteSchoolSetup(setup).empty();
            },
            division));
        for (const auto& told : host.shown) ADD_FAILURE() << told.text;
        return made.folder;
    }

    // Loads a folder of the data set and checks that every class holds one
    // piece per subject name of its grade, the name's weekly units in every
    // week of the cycle, and that クラス別コマ設定 shows its cells filled.
    void ExpectWholeWeeks(const std::string& folder, const NewSchool& school) {
        SCOPED_TRACE(folder);
        ASSERT_EQ(LoadCurriculumFolder(folder), 1);
        ASSERT_EQ(g_classCount, school.counts[0] + school.counts[1] + school.counts[2]);
        const int weeks = school.cycleUnits / kWeekUnits;
        GradeNames names = CurriculumNamesByGrade();
        EXPECT_TRUE(names[0].empty()) << "a subject name of no grade";
        for (auto& grade : names)
            for (auto& [code, units] : grade) units *= weeks;
        const std::vector<ClassWeek> classes = CurriculumClassWeeks();
        ASSERT_EQ(PreparePieceCounts(kPiecesByClass), 0);
        for (int c = 1; c <= g_classCount; ++c) {
            SCOPED_TRACE("class " + std::to_string(c));
            const ClassWeek& week = classes[c - 1];
            ASSERT_GE(week.grade, 1);
            EXPECT_EQ(week.units, names[week.grade]);
            EXPECT_EQ(week.pieces, static_cast<int>(names[week.grade].size()));
            EXPECT_EQ(week.total, school.cycleUnits);
            const PieceCountRow row = FormatPieceCountRow(kPiecesByClass, c);
            EXPECT_EQ(row.colour, PieceCountColour::kDefault) << row.quota << row.assigned;
            EXPECT_EQ(std::stoi(row.quota), school.cycleUnits);
            EXPECT_EQ(std::stoi(row.assigned), school.cycleUnits);
        }
    }
};

// The seed is a curriculum of twelve subjects in each of the three grades,
// each grade a week of 29 units, each name its own.
TEST_F(StandardCurriculum, TheShippedSubjectNamesAreEachGradesWeek) {
    TempFolder data;
    ASSERT_EQ(LoadCurriculumFolder(MakeDataSet(data, {1, 1, 1}, kFiveDayWeeks)), 1);
    const GradeNames names = CurriculumNamesByGrade();
    EXPECT_TRUE(names[0].empty());
    for (int grade = 1; grade <= 3; ++grade) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(names[grade].size(), 12u);
        int total = 0;
        for (const auto& [code, units] : names[grade]) {
            EXPECT_GE(units, 1) << code;
            total += units;
        }
        EXPECT_EQ(total, kWeekUnits);
    }
    std::set<std::string> shown;
    for (int n = 1; n <= g_subjectNameCount; ++n)
        shown.insert(CurriculumNameText(g_subjectNames[n - 1].name, 20));
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(g_subjectNameCount));
}

// Five-day weeks in a ten-day cycle (the dialog's default) and a weekly
// timetable, over several class counts.
TEST_F(StandardCurriculum, EveryClassGetsItsGradesWholeWeek) {
    const NewSchool schools[] = {
        {{1, 1, 1}, kFiveDayWeeks, 2 * kWeekUnits}, {{3, 3, 3}, kFiveDayWeeks, 2 * kWeekUnits},
        {{2, 4, 3}, kFiveDayWeeks, 2 * kWeekUnits}, {{1, 1, 1}, kWeeklyTimetable, kWeekUnits},
        {{3, 3, 3}, kWeeklyTimetable, kWeekUnits},  {{2, 4, 3}, kWeeklyTimetable, kWeekUnits},
        {{0, 5, 1}, kWeeklyTimetable, kWeekUnits},
    };
    for (const NewSchool& school : schools) {
        SCOPED_TRACE(std::to_string(school.counts[0]) + "/" + std::to_string(school.counts[1]) +
                     "/" + std::to_string(school.counts[2]) + " week system " +
                     std::to_string(school.weekSystem));
        TempFolder data;
        ExpectWholeWeeks(MakeDataSet(data, school.counts, school.weekSystem), school);
    }
}

// The division offered at creation lists every subject name on its grade's
// tab with its annual units; a span planned at each name's week over its
// weeks makes each row's total its annual figure, and the span's folder
// gets the week the division showed.
TEST_F(StandardCurriculum, TheDivisionShowsEveryGradesSubjectsAndEachSpanGetsItsWeek) {
    const NewSchool schools[] = {
        {{1, 1, 1}, kFiveDayWeeks, 2 * kWeekUnits},
        {{3, 3, 3}, kFiveDayWeeks, 2 * kWeekUnits},
        {{2, 4, 3}, kFiveDayWeeks, 2 * kWeekUnits},
        {{2, 4, 3}, kWeeklyTimetable, kWeekUnits},
    };
    for (const NewSchool& school : schools) {
        SCOPED_TRACE(std::to_string(school.counts[0]) + "/" + std::to_string(school.counts[1]) +
                     "/" + std::to_string(school.counts[2]) + " week system " +
                     std::to_string(school.weekSystem));
        TempFolder data;
        int offered = 0;
        const std::string folder = MakeDataSet(data, school.counts, school.weekSystem, [&] {
            ++offered;
            SpanDivision division;
            ASSERT_TRUE(division.Load(g_baseDir));
            int listed = 0;
            for (int group = 0; group < 3; ++group) {
                SCOPED_TRACE("tab " + std::to_string(group + 1));
                std::vector<std::string> expected;
                for (int row : division.GroupRows(group))
                    expected.push_back(CurriculumNameText(division.Row(row).name, 20));
                EXPECT_EQ(expected.size(), 12u);
                EXPECT_EQ(TabNames(division, group), expected);
                listed += static_cast<int>(expected.size());
            }
            // Every name of the data set but the none entry stands on a tab.
            int names = 0;
            for (int row = 0; row < division.RowCount(); ++row)
                names += division.Row(row).code[1] != '9' ? 1 : 0;
            EXPECT_EQ(listed, names);
            const int first = division.AddSpan("0401", "0731");
            const int second = division.AddSpan("0901", "0331");
            ASSERT_GT(first, 0);
            ASSERT_GT(second, 0);
            division.SetWeeks(first, 15);
            division.SetWeeks(second, 20);
            for (int row = 0; row < division.RowCount(); ++row) {
                // The annual figure is the name's week over 35 weeks.
                const int week = division.Entry(0).values[row] / 35;
                EXPECT_EQ(week, division.Row(row).units);
                division.SetValue(first, row, week);
                division.SetValue(second, row, week);
                EXPECT_EQ(division.RowState(row), 0) << division.Row(row).name;
            }
            for (int group = 0; group < 3; ++group) {
                EXPECT_EQ(division.GroupSum(first, group), kWeekUnits);
                EXPECT_EQ(division.GroupSum(second, group), kWeekUnits);
            }
            ASSERT_EQ(division.Write(g_baseDir), 1);
        });
        EXPECT_EQ(offered, 1);
        const std::vector<std::string> spans = ListedSpanFolders(folder);
        ASSERT_EQ(spans.size(), 2u);
        ExpectWholeWeeks(folder, school);
        for (const std::string& span : spans) ExpectWholeWeeks(span, school);
    }
}

// Automatic creation as kvr-autocreate runs it places every lesson of a
// school of three classes a grade.
TEST_F(StandardCurriculum, AutomaticCreationPlacesEveryLesson) {
    for (const NewSchool& school : {NewSchool{{3, 3, 3}, kFiveDayWeeks, 2 * kWeekUnits},
                                    NewSchool{{3, 3, 3}, kWeeklyTimetable, kWeekUnits}}) {
        SCOPED_TRACE(school.weekSystem);
        TempFolder data, out;
        MakeDataSet(data, school.counts, school.weekSystem);
        FreeDataModel();
        tools::AutoCreateOutcome outcome;
        ASSERT_EQ(
            tools::RunAutoCreateToFile(data.File("school"), {}, out.File("AUTO.KVR"), &outcome),
            "");
        ASSERT_EQ(g_classCount, 9);
        for (int c = 1; c <= g_classCount; ++c) {
            int placed = 0;
            for (int day = 1; day <= g_daysPerCycle; ++day)
                for (int period = 1; period <= g_periodsPerDay; ++period)
                    placed += GetClassCellPiece(c, day, period) > 0 ? 1 : 0;
            EXPECT_EQ(placed, school.cycleUnits) << "class " << c;
        }
        for (int p = 1; p <= g_pieceCount; ++p)
            EXPECT_EQ(g_remainingCounts[p - 1] & 0xFF, 0) << "piece " << p;
    }
}

}  // namespace
}  // namespace kvr::test
