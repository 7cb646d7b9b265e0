// Every step of the span list, the whole year's week and the division, on
// both samples: each file of every folder it makes or changes holds every
// record it should, compared record by record with its source: the copies
// the source's records, the files the week shapes the same records with
// only the attributes of times the week lacks cleared. The samples are given
// subject attributes that some weeks cannot hold, so that the clearing shows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../app_rules/data_set_session.h"
#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "datasets/span_division.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"
#include "model_fixture.h"
#include "span_folder_records.h"

namespace kvr::test {
namespace {

// Attribute columns of a subject head line and a special-subject head line.
constexpr std::size_t kSubjectAttribute = 71;
constexpr std::size_t kSpecialAttribute = 53;

// Puts the attributes into the head lines of the file, in turn from the
// first head on.
void SetAttributes(const std::string& path, char head, std::size_t column,
                   const std::vector<const char*>& attributes) {
    std::string bytes = ReadBytes(path);
    std::size_t at = bytes.find('\n') + 1, n = 0;
    while (at < bytes.size() && n < attributes.size()) {
        const std::size_t end = bytes.find('\n', at);
        if (bytes[at] == head && bytes.compare(at, 5, "LCONT") != 0 &&
            bytes.compare(at, 2, "JC") != 0)
            bytes.replace(at + column, 3, attributes[n++]);
        at = end + 1;
    }
    ASSERT_EQ(n, attributes.size()) << path;
    WriteBytes(path, bytes);
}

class SpanFolderRecords : public ModelTest, public ::testing::WithParamInterface<SampleSet> {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        CopyDataFiles(SampleSetFolder(GetParam()), data.path());
        // Times of the second week's Saturday and of days only a ten-day
        // cycle has: a five-plus-five cycle cannot hold 9, 29 or 30.
        SetAttributes(data.File("KVRLESB0.DAT"), 'L', kSubjectAttribute, {"  9", " 29", " 30"});
        SetAttributes(data.File("KVRSPEB0.DAT"), 'J', kSpecialAttribute, {" 10"});
        ASSERT_EQ(StartProgram(data.path(), GetParam().schoolKind), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        host.answers.assign(8, true);
        root = ReadFolderBytes(data.path());
    }
    void TearDown() override {
        FreeDataModel();
        FreeYearLists();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    static WeekCycle Week(const SpanCycle& cycle) {
        return {cycle.weekMode, cycle.sixDayWeeks, cycle.daysPerWeek};
    }
    void ExpectFolder(const FolderBytes& expected, const std::string& folder) {
        for (const std::string& fault :
             RecordFaults(expected, ReadFolderBytes(folder), folder.substr(data.path().size())))
            ADD_FAILURE() << fault;
    }

    TempFolder data;
    FolderBytes root;  // the data set's files before the step
};

// A span made from the whole year's files in each week: the subject areas
// and every other copy are the whole year's, the subjects lose only the
// attributes the week cannot hold, and the whole year keeps every file.
TEST_P(SpanFolderRecords, AnAddedSpanHoldsEveryRecordOfTheWholeYear) {
    const struct {
        const char* dates;
        int radio, days;
    } spans[] = {{"04010731", 0, 6}, {"09011231", 4, 5}, {"01010331", 3, 5}};
    for (const auto& span : spans) {
        SCOPED_TRACE(span.dates);
        const SpanCycle cycle = CycleOfRadio(span.radio, span.days);
        ASSERT_EQ(AddSpan(span.dates, cycle), 1);
        ExpectFolder(FittedToCycle(OnlyFiles(root, SpanAddFiles()), Week(cycle), g_periodsPerDay),
                     data.File(span.dates));
        ExpectFolder(root, data.path());
    }
}

// New dates and a new week, and new dates alone: the folder holds what it
// held, fitted to the week, with the data set's basic settings.
TEST_P(SpanFolderRecords, AChangedSpanHoldsEveryRecordItHeld) {
    ASSERT_EQ(AddSpan("05010731", CycleOfRadio(0, 5)), 1);
    const struct {
        const char *from, *to;
        int radio;
    } changes[] = {{"05010731", "06010731", 4},
                   {"06010731", "06010831", 4},
                   {"06010831", "06010831", 2},
                   {"06010831", "04011231", 0}};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.to);
        const FolderBytes held = ReadFolderBytes(data.File(change.from));
        FolderBytes source = held;
        source["KVRBAS00.DAT"] = root.at("KVRBAS00.DAT");
        const SpanCycle cycle = CycleOfRadio(change.radio, 5);
        ASSERT_EQ(ChangeSpanTo(1, change.to, cycle), 1);
        root["KVRKIK00.DAT"] = ReadBytes(data.File("kvrkik00.dat"));  // names the new dates
        ExpectFolder(FittedToCycle(source, Week(cycle), g_periodsPerDay), data.File(change.to));
        ExpectFolder(root, data.path());
    }
}

// The whole year's week changed as the edit dialog does it: the data set's
// own files, the subject areas among them, keep every record.
TEST_P(SpanFolderRecords, TheWholeYearsNewWeekKeepsEveryRecordOfTheDataSet) {
    for (const int radio : {4, 1, 0}) {
        SCOPED_TRACE(radio);
        const FolderBytes before = ReadFolderBytes(data.path());
        const SpanCycle cycle = CycleOfRadio(radio, 5);
        ASSERT_EQ(ChangeWholeYearCycleTo(cycle), 1);
        ExpectFolder(FittedToCycle(before, Week(cycle), g_periodsPerDay), data.path());
    }
    // The next start has every subject area of the sample.
    ASSERT_EQ(StartProgram(data.path(), GetParam().schoolKind), 1);
    EXPECT_EQ(g_subjectAreaCount, RecordCount(root.at("KVRSBJB0.DAT")));
}

// The division: each span's folder holds the data set's files, and its
// subject names are the data set's with the span's weekly hours. The data
// set has a second week's attributes, as one of a two-week cycle has.
TEST_P(SpanFolderRecords, EachDividedSpanHoldsEveryRecordOfTheDataSet) {
    WriteBytes(data.File("KVRATRB2.DAT"), root.at("KVRATRB0.DAT"));
    root = ReadFolderBytes(data.path());
    SpanDivision division;
    division.Load(data.path());
    ASSERT_GT(division.RowCount(), 0);
    const int first = division.AddSpan("0401", "0731");
    const int second = division.AddSpan("0901", "0331");
    for (int row = 0; row < division.RowCount(); ++row) {
        division.SetValue(first, row, 2);
        division.SetValue(second, row, row % 4);
    }
    ASSERT_EQ(division.Write(data.path()), 1);
    // The span list is the division's own; the data set's files stay.
    root["KVRKIK00.DAT"] = ReadBytes(data.File("kvrkik00.dat"));
    for (const auto& [entry, folder] : {std::pair{first, "04010731"}, {second, "09010331"}}) {
        SCOPED_TRACE(folder);
        FolderBytes expected = OnlyFiles(root, DivisionFiles());
        std::map<std::string, int> hours;
        for (int row = 0; row < division.RowCount(); ++row)
            hours[std::string(division.Row(row).code, 10)] = division.Entry(entry).values[row];
        expected["KVRLCOB0.DAT"] = WithSubjectUnits(root.at("KVRLCOB0.DAT"), hours);
        ExpectFolder(expected, data.File(folder));
    }
    ExpectFolder(root, data.path());
}

// A data set whose subject-area file a cycle change of an earlier build
// emptied: the start asks whether to delete the dictionary's names that no
// record has; answered No, every name stays, through the save at exit too,
// and the backup the emptying left still holds every subject area. Put back
// in place of the file, it brings them back, and the start asks no more.
TEST_P(SpanFolderRecords, NamesOfLostSubjectAreasStayWhenTheStartIsAnsweredNo) {
    const std::string areas = root.at("KVRSBJB0.DAT");
    WriteBytes(data.File("KVRSBJB0.BAK"), areas);
    WriteBytes(data.File("KVRSBJB0.DAT"), CrLfLines(areas).front() + "\r\n");
    const FolderBytes before = ReadFolderBytes(data.path());
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        host.shown.clear();
        host.answers = {false};
        ASSERT_EQ(StartProgram(data.path(), GetParam().schoolKind), 1);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, "基礎情報に登録されていないコードを削除しますか。");
        EXPECT_EQ(g_subjectAreaCount, 0);
        SaveAllMasterData();  // as at exit
        ExpectFolder(before, data.path());
        EXPECT_EQ(ReadBytes(data.File("KVRSBJB0.BAK")), areas);
    }
    WriteBytes(data.File("KVRSBJB0.DAT"), ReadBytes(data.File("KVRSBJB0.BAK")));
    host.shown.clear();
    ASSERT_EQ(StartProgram(data.path(), GetParam().schoolKind), 1);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(g_subjectAreaCount, RecordCount(areas));
}

INSTANTIATE_TEST_SUITE_P(Samples, SpanFolderRecords, ::testing::ValuesIn(SampleSets()),
                         [](const ::testing::TestParamInfo<SampleSet>& info) {
                             return std::string(info.param.schoolKind == kJuniorHighEdition
                                                    ? "JuniorHigh"
                                                    : "HighSchool");
                         });

}  // namespace
}  // namespace kvr::test
