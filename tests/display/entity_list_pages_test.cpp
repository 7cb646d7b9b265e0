// The lists that give each entity pages of its own: the course list and
// the piece lists of a teacher, class or room. Page tables, the columns of
// their lines, a page break inside a piece, unresolved pieces, and golden
// pages of both samples (tests/display/golden; KVR_UPDATE_GOLDEN=1 rewrites
// them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../construction/sample_params.h"
#include "../data/high_school_builder.h"
#include "../data/master_model_builder.h"
#include "../data/model_fixture.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_model.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/course_list_pages.h"
#include "display/list_output.h"
#include "display/list_page_tables.h"
#include "display/piece_list_pages.h"
#include "list_device_recorder.h"
#include "list_pages_fixture.h"

namespace kvr::test {
namespace {

// The page table g_listPageEntity is a global shared by the course list and the tests, so TearDown
// empties it before the base class takes the rest down. Without that, a table built or set by hand
// in one test would still be there for the next one.
class EntityListPages : public ListPagesTest {
  protected:
    EntityListPages() : ListPagesTest("試験高等学校") {}
    void TearDown() override {
        g_listPageEntity.clear();
        ListPagesTest::TearDown();
    }
    // The page's lines below the eight header lines.
    static std::vector<std::string> BodyLines(const RecordingListDevice& device) {
        // Every test here prints one page to a fresh recorder, so the page wanted has index 0. The
        // count n starts at 0, which makes the ninth line of the page the first one returned.
        std::istringstream text(device.PageText(0));
        std::vector<std::string> lines;
        std::string line;
        for (int n = 0; std::getline(text, line); ++n) {
            if (n >= 8) lines.push_back(line);
        }
        return lines;
    }
    // Header line n without the blanks the title is indented by.
    static std::string Header(const RecordingListDevice& device, int n) {
        std::istringstream text(device.PageText(0));
        std::string line;
        for (int k = 0; k <= n; ++k) std::getline(text, line);
        // On a blank line find_first_not_of gives npos. The std::min turns that into the line's
        // length, so substr returns an empty string where npos would make it throw.
        return line.substr(std::min(line.find_first_not_of(' '), line.size()));
    }
    // The page number is the last four bytes of the first header line, right-aligned, so page 3
    // reads as three blanks and a 3. The line must have at least four bytes: on a shorter one the
    // subtraction wraps and substr throws.
    static std::string PageNumber(const RecordingListDevice& device) {
        const std::string stamp = Header(device, 0);
        return stamp.substr(stamp.size() - 4);
    }
};

TEST(EntityPageTables, PagesOfEachEntityAndThePagesBeforeOnesOwn) {
    struct Case {
        int lines, rows;
        bool atLeastOne;
        int pages;
    };
    // Lines are divided by rows and rounded up, so 9 lines at 8 rows take 2 pages. The flag gives
    // an entity without lines one page, but zero rows give no page even with the flag set.
    for (const Case& c : {Case{0, 8, true, 1}, Case{0, 8, false, 0}, Case{8, 8, true, 1},
                          Case{9, 8, false, 2}, Case{16, 8, true, 2}, Case{5, 0, true, 0}}) {
        EXPECT_EQ(EntityPageCount(c.lines, c.rows, c.atLeastOne), c.pages)
            << c.lines << " lines at " << c.rows;
    }
    // At three rows a page, 3 lines take one page, 0 lines take one because of the flag, 7 take
    // three and 2 take one. The table thus has six entries, each holding the 1-based entity of
    // that page.
    const std::vector<int> table = BuildEntityPageTable({3, 0, 7, 2}, 3, true);
    EXPECT_EQ(table, (std::vector<int>{1, 2, 3, 3, 3, 4}));
    // The result counts the pages of the same entity before the given one. Page 3 opens entity 3
    // and gives 0, page 5 is its third and gives 2, and page 6 starts entity 4 at 0 again.
    EXPECT_EQ(PageWithinEntity(table, 3), 0);
    EXPECT_EQ(PageWithinEntity(table, 5), 2);
    EXPECT_EQ(PageWithinEntity(table, 6), 0);
    // Pages are counted from 1, so both 0 and 7 lie outside the six entries. Both give entity 0,
    // which stands for none.
    EXPECT_EQ(PageEntity(table, 7), 0);
    EXPECT_EQ(PageEntity(table, 0), 0);
}

class CourseListPages : public EntityListPages {
  protected:
    void SetUp() override {
        EntityListPages::SetUp();
        // The limits change only while no model is allocated: the old one is freed first and the
        // new one is allocated under the new values.
        FreeDataModel();
        g_maxCourses = 20;
        g_maxSubjects = 40;
        ASSERT_EQ(AllocDataModel(), 0);
        AddName("T000000001", "山田", "山");
        AddName("T000000002", "佐藤", "佐");
        AddName("R000000001", "理科室", "理");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddRoom("R000000001");
        // The first subject is taught by two teachers.
        for (int n = 1; n <= 9; ++n) {
            char code[11];
            // The letter and nine digits make ten characters, and the eleventh byte holds the
            // terminator. The record fields take the ten characters alone, which is why the copies
            // below name a length of 10.
            std::snprintf(code, sizeof code, "L%09d", n);
            AppendSubjectName(code, "科目" + std::to_string(n), "K" + std::to_string(n), 1, 2);
            if (n == 1) {
                heads_.push_back(AddSubject(
                    code, {{"T000000001", "R000000001"}, {"T000000002", "R000000001"}}, 1, 2));
            } else {
                heads_.push_back(AddSubject(code, {{"T000000001", "R000000001"}}, 1, 2));
            }
            // heads_ holds 1-based rows while the table is indexed from 0, hence the subtraction.
            // The name code is written before RelinkPieces runs, so the links are made with the
            // codes in place.
            std::memcpy(g_subjects[heads_.back() - 1].subjectNameCode, code, 10);
        }
        RelinkPieces();
    }
    // A course of the given subjects (1-based among the subjects above).
    void AddCourse(const char* code, const char* name, std::vector<int> subjects) {
        CourseRec head{};
        std::memcpy(head.code, code, 10);
        // Record texts are padded with blanks to the full field and carry no terminator. The name
        // is copied over the blanks by its own length, so it must not be longer than the field.
        std::memset(head.name, ' ', sizeof head.name);
        std::memcpy(head.name, name, std::strlen(name));
        std::memset(head.memberSubjectCode, ' ', 10);
        ASSERT_GE(AppendCourse(head), 0);
        const int row = FindCourseByCode(head.code, g_courseCount);
        // The members go in from last to first because each insertion lands in front of the ones
        // before it. For {3, 4, 5} the calls insert 5, 4 and 3, and the course then lists 3, 4, 5.
        for (auto s = subjects.rbegin(); s != subjects.rend(); ++s)
            ASSERT_EQ(InsertCourseSubject(row, heads_[static_cast<std::size_t>(*s - 1)]), 0);
    }

    // Rows of the subjects in the order SetUp made them, counted from 1. Entry 0 is the row of
    // 科目1, so AddCourse subtracts 1 from a subject number to reach its entry.
    std::vector<int> heads_;
};

// With four rows a page the four members fill one page, the course without members takes none, and
// the five members take two. The table entries are course numbers, not rows of the course table,
// so the third course appears as 3 although members stand between the heads.
TEST_F(CourseListPages, ACourseOfAsManyMembersAsRowsFillsOnePageAndOneMoreTakesTwo) {
    g_listRowsPerPage = 4;
    AddCourse("Q000000001", "普通コース", {3, 4, 5, 6});
    AddCourse("Q000000002", "空コース", {});
    AddCourse("Q000000003", "理系コース", {3, 4, 5, 6, 7});
    EnsureNoneCourse();
    ASSERT_EQ(BuildCoursePageTable(4), 3);
    EXPECT_EQ(g_listPageEntity, (std::vector<int>{1, 3, 3}));
    RecordingListDevice device;
    // The state of the list output lives outside the device, so it is reset before each page that
    // is printed to a new recorder.
    ResetListOutput();
    ASSERT_EQ(PrintCourseStudentDetailPage(device, 604, 3), 1);
    // Page 3 is the second page of the third course. Four of its five members are on page 2, which
    // leaves 科目7 alone here.
    const std::vector<std::string> body = BodyLines(device);
    ASSERT_EQ(body.size(), 1u);
    // Columns are counted in bytes, and a full-width character takes two. 科目7 is therefore five
    // bytes long.
    EXPECT_EQ(body[0].substr(8, 5), "科目7");
    EXPECT_EQ(Header(device, 4).substr(0, 38),
              std::string("理系コース          コース情報詳細表示"));
    // The number printed is the page's place in the whole list, 3, and not its place within the
    // course, which would be 2.
    EXPECT_EQ(PageNumber(device), "   3");
    ResetListOutput();
    RecordingListDevice first;
    PrintCourseStudentDetailPage(first, 604, 1);
    EXPECT_EQ(BodyLines(first).size(), 4u);
}

// The head of the course has a row of its own in front of its members, so index 2 is the row of
// 科目2. Its code is changed to one no subject has, and the page must then go from 科目1 straight to
// 科目3.
TEST_F(CourseListPages, MemberLineColumnsAndAMemberWithoutSubjectIsSkipped) {
    AddCourse("Q000000001", "普通コース", {1, 2, 3});
    // The second member's subject is gone.
    std::memcpy(g_courses[2].memberSubjectCode, "L000000099", 10);
    EnsureNoneCourse();
    ASSERT_EQ(BuildCoursePageTable(g_listRowsPerPage), 1);
    RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintCourseStudentDetailPage(device, 604, 1), 1);
    const std::vector<std::string> body = BodyLines(device);
    ASSERT_EQ(body.size(), 2u);
    const std::string& line = body[0];
    ASSERT_EQ(line.size(), 70u);
    // The name begins after eight blanks and is padded to ten bytes: five for 科目1 and five blanks.
    // The short name follows at column 18.
    EXPECT_EQ(line.substr(0, 18), std::string(8, ' ') + "科目1     ");
    EXPECT_EQ(line.substr(18, 2), "K1");
    // Two teachers of eight characters share the cell: "山田/佐藤" would not
    // fit in four each; each keeps three characters.
    EXPECT_EQ(line.substr(28, 10).find('/') != std::string::npos, true) << line;
    // The last twenty columns hold three right-aligned numbers, whose final digits stand at
    // columns 51, 61 and 69 counted from 0.
    EXPECT_EQ(line.substr(50), " 1         1       2");
    // A skipped member leaves no empty line, so the third member moves up to the second line.
    EXPECT_EQ(body[1].substr(8, 5), "科目3");
    EXPECT_NE(device.PageText(0).find("　科目名　　略号"), std::string::npos);
}

TEST_F(CourseListPages, ThePageOfNoReadableCourseStaysEmpty) {
    AddCourse("Q000000001", "普通コース", {1, 2});
    // The none course is numbered after the real ones. With one real course it becomes number 2,
    // the entry that the page table set by hand below points at.
    EnsureNoneCourse();
    BuildCoursePageTable(g_listRowsPerPage);
    // The table has a single page, so 0 lies before it and 2 after it. The call returns 1 in both
    // cases, which means that its result does not tell an empty page from a printed one.
    for (int page : {0, 2}) {
        RecordingListDevice device;
        ResetListOutput();
        EXPECT_EQ(PrintCourseStudentDetailPage(device, 604, page), 1);
        EXPECT_EQ(device.PageText(0), "") << page;
    }
    // A page table that points at the none course prints nothing either.
    g_listPageEntity = {2};
    RecordingListDevice device;
    ResetListOutput();
    EXPECT_EQ(PrintCourseStudentDetailPage(device, 604, 1), 1);
    EXPECT_EQ(device.PageText(0), "");
}

// A teacher with a piece of three classes taught by two teachers (three
// lines), and a piece whose subject is gone.
class PieceListPages : public EntityListPages {
  protected:
    void SetUp() override {
        EntityListPages::SetUp();
        AddName("T000000001", "山田太郎", "山");
        AddName("T000000002", "佐藤", "佐");
        AddName("R000000001", "理科室", "理");
        AddName("R000000002", "第二理科室", "理2");
        AddName("C000000001", "1年1組", "1-1");
        AddName("C000000002", "1年2組", "1-2");
        AddName("C000000003", "1年3組", "1-3");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddRoom("R000000001");
        AddRoom("R000000002");
        AddClass("C000000001");
        AddClass("C000000002");
        AddClass("C000000003");
        AppendSubjectName("L000000001", "理科", "理", 2, 3);
        AddSubject("L000000001", {{"T000000001", "R000000001"}, {"T000000002", "R000000002"}}, 2,
                   3);
        shared_ = AddPiece("P000000001", "L000000001", {"C000000001", "C000000002", "C000000003"});
        lost_ = AddPiece("P000000002", "L000000001", {"C000000001"});
        RelinkPieces();
        // The order matters here: the kinds are worked out while both pieces still have their
        // subject, and only then is one link broken. A later RelinkPieces could find that subject
        // again and undo the setup.
        RefreshPieceKinds();
        // Its subject went away after the link.
        g_pieces[lost_ - 1].subjectIndex = -1;
        // The two vectors run in parallel, with lines_[k] the number of lines of pieces_[k]. The
        // piece of three classes has 3 and the other 1, so the list has four lines in all.
        pieces_ = {shared_, lost_};
        lines_ = {GetPieceRowCount(shared_), 1};
    }
    ListedPieces Listed() const { return {pieces_, lines_}; }

    int shared_ = 0, lost_ = 0;
    std::vector<int> pieces_, lines_;
};

TEST_F(PieceListPages, APieceBreaksAcrossPagesAndItsLaterLinesShowOnlyClassTeacherAndRoom) {
    ASSERT_EQ(lines_[0], 3);
    ASSERT_EQ(CountListedPieceLines(Listed()), 4);
    RecordingListDevice page1;
    ResetListOutput();
    // The last three arguments are the page in the whole list, the rows a page and the pages this
    // entity has before it. At two rows the first page ends inside the first piece, after its
    // second class.
    ASSERT_EQ(PrintPieceListPage(page1, Listed(), 1, kPieceListTeacher, 1, 2, 0), 1);
    EXPECT_EQ(Header(page1, 4).substr(0, 20), "山田太郎先生コマ一覧");
    const std::vector<std::string> first = BodyLines(page1);
    ASSERT_EQ(first.size(), 2u);
    // Line 1: the piece's first teacher and room, its kind, length and hours.
    EXPECT_EQ(first[0].substr(6, 20), "理科                ");
    EXPECT_EQ(first[0].substr(26, 10), "山田太郎  ");
    EXPECT_EQ(first[0].substr(36, 10), "理科室    ");
    EXPECT_EQ(first[0].substr(46, 12), "1年1組      ");
    // Three classes, two teachers, two periods: kind 8.
    EXPECT_EQ(first[0].substr(58, 4), "選択");
    // Length at column 63, hours at 72, each four wide.
    EXPECT_EQ(first[0].substr(62), std::string(" ") + "   2" + std::string(5, ' ') + "   3");
    EXPECT_EQ(first[1].substr(0, 26), std::string(26, ' '));
    // Teacher and room cells take ten bytes: up to eight of the name, then blanks. 第二理科室 has ten
    // bytes, so it loses its last character and keeps two blanks behind it.
    EXPECT_EQ(first[1].substr(26, 26), "佐藤      第二理科  1年2組");
    // A later line stops after the class name. The class cell begins at column 46 and 1年2組 takes
    // six bytes, which gives 52.
    EXPECT_EQ(first[1].size(), 52u);

    RecordingListDevice page2;
    ResetListOutput();
    // One page of this entity comes before, so two lines are passed over. The page opens with the
    // third line of the first piece and ends with the only line of the second.
    ASSERT_EQ(PrintPieceListPage(page2, Listed(), 1, kPieceListTeacher, 2, 2, 1), 1);
    const std::vector<std::string> second = BodyLines(page2);
    ASSERT_EQ(second.size(), 2u);
    // The third class has no third teacher or room.
    EXPECT_EQ(second[0].substr(26, 26),
              "   *****  "
              "   *****  "
              "1年3組");
    EXPECT_EQ(PageNumber(page2), "   2");
}

TEST_F(PieceListPages, APieceWithoutItsSubjectShowsStarsAndTheDetailColumnsShiftRight) {
    RecordingListDevice device;
    ResetListOutput();
    // This printer takes no count of earlier pages, since its page number counts within the one
    // entity. At three rows the first piece fills page 1, and the piece without a subject stands
    // alone on page 2.
    ASSERT_EQ(PrintPieceListPageAlt(device, Listed(), 1, kPieceListClass, 2, 3), 1);
    const std::vector<std::string> body = BodyLines(device);
    ASSERT_EQ(body.size(), 1u);
    const std::string& line = body[0];
    EXPECT_EQ(line.substr(6, 20), "   ******           ");
    // Teacher, room and class begin at 28, 38 and 48, two columns further right than on the page
    // of the other printer. The length moves from 63 to 65, but the hours only from 72 to 73.
    EXPECT_EQ(line.substr(28, 8), "   *****");
    EXPECT_EQ(line.substr(38, 8), "   *****");
    EXPECT_EQ(line.substr(48, 6), "1年1組");
    EXPECT_EQ(line.substr(65, 12),
              "   0"
              "    "
              "   0");
    EXPECT_EQ(Header(device, 4), "1年1組  コマ一覧");
}

TEST_F(PieceListPages, KindsPastTheNameTableShowTheLastName) {
    for (int kind : {51, 20}) {
        // The kind is set straight in the record, past RefreshPieceKinds, because the lookup has
        // to cope with any number it finds there.
        g_pieces[shared_ - 1].kind = kind;
        FormatPieceListLine(shared_, 1, kPieceListRoom, false);
        // The line is built in a global buffer that the next call overwrites, so it is copied
        // before it is checked. The buffer holds the full 80 columns.
        const std::string line = g_printText;
        ASSERT_EQ(line.size(), 80u);
        EXPECT_EQ(line.substr(58, 4), "特別") << kind;
    }
    g_pieces[shared_ - 1].kind = 1;
    FormatPieceListLine(shared_, 1, kPieceListRoom, false);
    EXPECT_EQ(std::string(g_printText).substr(58, 4), "普通");
}

// The pieces of an entity as the piece screens list them: table order, one
// entry per piece, each with its lines.
struct Collected {
    std::vector<int> pieces, lines;
};

Collected CollectPieces(int entity, int kind) {
    Collected c;
    for (int row = 1; row <= g_pieceCount; ++row) {
        const PieceRec& head = g_pieces[row - 1];
        // A piece can take several rows, and only its head row stands for it. Passing over the
        // others lists each piece once, however many of its classes match.
        if (!IsPieceHeadRow(head)) continue;
        bool listed = false;
        if (kind == kPieceListClass) {
            // The classes stand one to a row from the head row down. The second condition keeps
            // the walk inside the table should classRows reach past its end.
            for (int k = 0; k < head.classRows && row + k <= g_pieceCount; ++k)
                listed = listed || g_pieces[row - 1 + k].classIndex == entity;
        } else {
            // Teachers and rooms are asked for by number from 1 until the call returns -1. The
            // flag is tested first, so no further call is made once the entity is found.
            int other = 0;
            for (int k = 1;
                 !listed && (kind == kPieceListTeacher ? GetPieceTeacher(k, row, &other)
                                                       : GetPieceRoom(k, row, &other)) != -1;
                 ++k)
                listed = other == entity;
        }
        if (!listed) continue;
        c.pieces.push_back(row);
        c.lines.push_back(GetPieceRowCount(row));
    }
    return c;
}

// Every page of the three piece lists as the counts screen prints them,
// the first teacher's as the detail screen does, and the course list.
std::string AllEntityPages() {
    std::string out;
    static const char* const kNames[] = {"teacher pieces", "class pieces", "room pieces"};
    // The loop counter is passed on as the list kind, so the names and the counts must stand in
    // the order in which the kPieceList constants are numbered.
    const int counts[] = {g_teacherCount, g_classCount, g_roomCount};
    for (int kind = 0; kind < 3; ++kind) {
        // The collected lists are kept for the second loop, because the page table can only be
        // built once the lines of every entity are known.
        std::vector<Collected> lists;
        std::vector<int> lines;
        for (int e = 1; e <= counts[kind]; ++e) {
            lists.push_back(CollectPieces(e, kind));
            lines.push_back(CountListedPieceLines({lists.back().pieces, lists.back().lines}));
        }
        // The last argument gives an entity without pieces a page of its own, so the golden text
        // covers the empty page as well.
        const std::vector<int> table = BuildEntityPageTable(lines, g_listRowsPerPage, true);
        for (int page = 1; page <= static_cast<int>(table.size()); ++page) {
            const int entity = PageEntity(table, page);
            const Collected& c = lists[static_cast<std::size_t>(entity - 1)];
            RecordingListDevice device;
            ResetListOutput();
            EXPECT_EQ(PrintPieceListPage(device, {c.pieces, c.lines}, entity, kind, page,
                                         g_listRowsPerPage, PageWithinEntity(table, page)),
                      1);
            out += "=== " + std::string(kNames[kind]) + " page " + std::to_string(page) + "\n";
            out += device.PageText(0);
        }
    }
    const Collected first = CollectPieces(1, kPieceListTeacher);
    const int pages = EntityPageCount(CountListedPieceLines({first.pieces, first.lines}),
                                      g_listRowsPerPage, true);
    for (int page = 1; page <= pages; ++page) {
        RecordingListDevice device;
        ResetListOutput();
        EXPECT_EQ(PrintPieceListPageAlt(device, {first.pieces, first.lines}, 1, kPieceListTeacher,
                                        page, g_listRowsPerPage),
                  1);
        out += "=== teacher 1 detail page " + std::to_string(page) + "\n";
        out += device.PageText(0);
    }
    // This call fills the global page table that PrintCourseStudentDetailPage reads, so it has to
    // come before the first course page is printed.
    const int coursePages = BuildCoursePageTable(g_listRowsPerPage);
    for (int page = 1; page <= coursePages; ++page) {
        RecordingListDevice device;
        ResetListOutput();
        EXPECT_EQ(PrintCourseStudentDetailPage(device, 604, page), 1);
        out += "=== courses page " + std::to_string(page) + "\n";
        out += device.PageText(0);
    }
    return out;
}

class SampleEntityPages : public EntityListPages,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(SampleEntityPages, MatchTheGoldenPages) {
    const std::string sample = GetParam();
    if (sample == "high-school") {
        ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    } else {
        ASSERT_EQ(LoadDataSet(SampleFolder()), 0);
    }
    RelinkPieces();
    g_listRowsPerPage = 8;  // pieces run over pages
    const std::string pages = AllEntityPages();
    const std::string golden = std::string(KVR_DISPLAY_GOLDEN) + "/" + sample + "-entity-lists.txt";
    // When the variable is set, the file is rewritten first and the comparison reads back what was
    // just written. The stream is a temporary that closes at the end of its statement, so the
    // bytes are on disk by then.
    if (std::getenv("KVR_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << pages;
    }
    EXPECT_EQ(pages, ReadBytes(golden));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleEntityPages, SampleDataSets(), SampleTestName);

}  // namespace
}  // namespace kvr::test
