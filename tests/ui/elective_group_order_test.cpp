// The elective-group detail and the selection list standing open on a group
// that is not the first, in the whole year and in a span, while the order of
// the groups changes (a sort by a heading click either way, the group before
// deleted on the group list or with its last class) and the order of the
// subjects (a delete, a move, a sort on the subject list): each screen goes
// on showing the group it showed, as painted, and its commands and print act
// on that group; a screen whose group was deleted shows nothing. The program
// opens the list only while neither screen stands, so the list is opened
// first and the two screens beside it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/save_all_master_data.h"
#include "base/screen_types.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/master_data_files.h"
#include "data/school_class_rec.h"
#include "data/span_list.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "delete_elsewhere_steps.h"
#include "elective_groups_ids.h"
#include "kvr2014_ids.h"
#include "master/elective_group_detail.h"
#include "master/elective_group_list.h"
#include "master/elective_subject_cells.h"
#include "master/master_rows.h"
#include "master/member_pick.h"
#include "master/selection_list.h"
#include "master/ui/elective_group_detail_view.h"
#include "master/ui/master_list_view.h"
#include "master/ui/selected_students_dlg.h"
#include "master/ui/selection_list_view.h"
#include "modal_script.h"
#include "painted_text.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "span_steps.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kGroupListCommand = 32863;
constexpr int kGroupDetailCommand = 194;
constexpr int kSelectionListCommand = 32868;

// The names of the groups in their order, trimmed.
std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const MasterRow& row : ElectiveGroupListRows()) {
        std::string name = row.cells[0];
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(name);
    }
    return names;
}

// In the whole year, or (true) in the first of two spans.
class ElectiveGroupOrder : public SampleScreenTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadHighSchool();
        ASSERT_NO_FATAL_FAILURE(PutAGroupBeforeTheArts());
        if (GetParam()) {
            ASSERT_NO_FATAL_FAILURE(EnterTheFirstOfTwoSpans());
        }
    }
    void TearDown() override {
        g_currentElectiveGroup = -1;
        FreeYearLists();
        SampleScreenTest::TearDown();
    }

    // 英語選択 (英語 and 数学, four frames) before the sample's 芸術選択,
    // whose name sorts after it.
    static void PutAGroupBeforeTheArts() {
        ElectiveGroupRec head{};
        ASSERT_GT(GetNthElectiveGroup(0, &head), 0);
        ASSERT_EQ(MakeNewElectiveGroupCode(head.code), 0);
        std::memset(head.name, ' ', sizeof head.name);
        std::memcpy(head.name, "英語選択", std::strlen("英語選択"));
        head.frames = 4;
        head.memberCount = 0;
        head.frameMask = 0;
        ASSERT_GE(AppendElectiveGroupRow(head), 0);
        for (const char* subject : {"英語", "数学"}) {
            const int row = ElectiveSubjectNamed(subject);
            ASSERT_GT(row, 0) << subject;
            ASSERT_EQ(AddPickedMember(kPickForElectiveGroup, 1, row), 0) << subject;
        }
        ASSERT_EQ(SortElectiveGroups(0, 0), 0);
        const std::vector<std::string> order = {"英語選択", "芸術選択"};
        ASSERT_EQ(GroupNames(), order);
    }

    // The groups saved as the program saves them (their special subjects
    // and pieces made anew with them), two spans made of the data set, and
    // the first chosen on the span bar as a teacher does.
    void EnterTheFirstOfTwoSpans() {
        g_electiveGroupsModified = 1;
        g_electiveGroupClassesModified = 1;
        ASSERT_EQ(SaveAllMasterData(), 0);
        CopyDataSetIntoSpans(folder.path(), {"04010930", "10010331"},
                             "01,0401,0331,\r\n02,0401,0930,\r\n03,1001,0331,\r\n");
        ASSERT_EQ(LoadCalendarData(), 1);
        ASSERT_EQ(ClickSpanTab(*frame, 1, 3), "実施期間を変更しますか");
        ASSERT_NE(g_spanList, nullptr);
        ASSERT_EQ(g_currentSpan, g_spanList->next);
        const std::vector<std::string> order = {"英語選択", "芸術選択"};
        ASSERT_EQ(GroupNames(), order);
    }

    // The group list, then the detail and the selection list on 芸術選択
    // beside it.
    void OpenTheScreens() {
        Command(kGroupListCommand);
        DrainMessages();
        list_ = ActiveView<master_ui::CMasterListView>();
        ASSERT_NE(list_, nullptr);
        g_currentElectiveGroup = 1;
        Command(kGroupDetailCommand);
        DrainMessages();
        detail_ = ActiveView<master_ui::CElectiveGroupDetailView>();
        ASSERT_NE(detail_, nullptr);
        Command(kSelectionListCommand);
        DrainMessages();
        selection_ = ActiveView<master_ui::CSelectionListView>();
        ASSERT_NE(selection_, nullptr);
        ASSERT_EQ(Screens().size(), 3u);
    }

    // Ctrl+F6 until the view's screen is in front; whether it is.
    bool BackOn(const fw::FormView* view) {
        for (std::size_t n = 0; n <= Screens().size() && !IsActive(view); ++n) NextScreen(*frame);
        return IsActive(view);
    }
    // The open screen of the type brought to the front; nothing when none is
    // open.
    void ToFront(int screenType) {
        for (app::CChildFrame* screen : Screens()) {
            auto* view = dynamic_cast<app::CScreenView*>(screen->View());
            if (view != nullptr && view->ScreenType() == screenType) {
                ASSERT_TRUE(BackOn(view));
                return;
            }
        }
    }
    bool IsActive(const fw::FormView* view) {
        return Active() != nullptr && Active()->View() == view;
    }

    // The text painted whole in the view, on the view's ground, on a white
    // cell or on the cursor's cyan.
    static bool Painted(HWND view, const char* text) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(view, WM_GETFONT, 0, 0));
        return ShowsText(view, text, font) || ShowsTextOn(view, text, font, RGB(255, 255, 255)) ||
               ShowsTextOn(view, text, font, RGB(0, 255, 255));
    }

    // Both screens brought to the front in turn show 芸術選択 and its
    // members, and nothing of 英語選択.
    void ExpectTheArtsShown() {
        ASSERT_TRUE(BackOn(detail_));
        EXPECT_EQ(detail_->Value(0).GetText(), "芸術選択            ");
        EXPECT_EQ(detail_->Value(1).GetText(), "   3");
        EXPECT_EQ(detail_->Subjects().rowCount, 3);
        // The first row is the cursor's, white on blue: the others are read.
        for (const char* member : {"美術", "書道"})
            EXPECT_TRUE(Painted(detail_->hwnd(), member)) << member;
        EXPECT_FALSE(Painted(detail_->hwnd(), "数学"));
        ASSERT_TRUE(BackOn(selection_));
        for (const char* member : {"音楽", "美術", "書道"})
            EXPECT_TRUE(Painted(selection_->hwnd(), member)) << member;
        for (const char* other : {"英語", "数学"})
            EXPECT_FALSE(Painted(selection_->hwnd(), other)) << other;
        EXPECT_EQ(selection_->CellText(0, 1), "       1");
        EXPECT_EQ(selection_->CellText(0, 2), "       3");
        EXPECT_EQ(selection_->CellText(1, 2), "       2");
    }

    // A double click on 音楽 x 書道 in the selection list: the students the
    // box lists.
    std::vector<std::string> StudentsOfMusicAndCalligraphy() {
        EXPECT_TRUE(BackOn(selection_));
        std::vector<std::string> names;
        ModalScript students({[&] {
            HWND box = FindDialog("選択生徒一覧");
            if (box == nullptr) return false;
            auto* dialog =
                dynamic_cast<master_ui::CSelectedStudentsDlg*>(fw::Window::FromHandle(box));
            if (dialog == nullptr) return false;
            for (int head : dialog->Students()) names.push_back(SelectedStudentCells(head)[0]);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }});
        CMatrixTable& matrix = selection_->Matrix();
        SendMessageW(selection_->hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON,
                     MAKELPARAM(matrix.ColumnX(2) + 2, matrix.RowY(0) + 2));
        EXPECT_TRUE(students.WaitUntilFinished());
        return names;
    }

    // The first row of the list the command opens deleted with Delete, its
    // question (under the caption) answered in its own box: the question.
    std::string DeleteFirstRow(int command, const char* caption) {
        scoped.reset();
        std::string question = DeleteFirstListRow(*frame, command, caption);
        scoped.emplace(host);
        return question;
    }
    void DeleteFirstGroup() {
        ASSERT_TRUE(BackOn(list_));
        EXPECT_EQ(DeleteFirstRow(kGroupListCommand, "選択群科目の削除"),
                  "削除してもよろしいですか。");
    }

    master_ui::CMasterListView* list_ = nullptr;
    master_ui::CElectiveGroupDetailView* detail_ = nullptr;
    master_ui::CSelectionListView* selection_ = nullptr;
};

const std::vector<std::string> kStudentsOfMusicAndCalligraphy = {"青木翔太", "川口陽菜",
                                                                 "久保芽依"};

TEST_P(ElectiveGroupOrder, TheScreensKeepTheirGroupThroughTheGroupListsSortsAndDelete) {
    ASSERT_NO_FATAL_FAILURE(OpenTheScreens());
    ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());

    // A click on the heading 選択群名 sorts the groups down: 芸術選択 first.
    ASSERT_TRUE(BackOn(list_));
    SortListByHeading(*frame, kGroupListCommand, 0);
    ASSERT_EQ(GroupNames(), (std::vector<std::string>{"芸術選択", "英語選択"}));
    ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());
    EXPECT_EQ(StudentsOfMusicAndCalligraphy(), kStudentsOfMusicAndCalligraphy);

    // A second click sorts them up: 芸術選択 second again.
    ASSERT_TRUE(BackOn(list_));
    SortListByHeading(*frame, kGroupListCommand, 0);
    ASSERT_EQ(GroupNames(), (std::vector<std::string>{"英語選択", "芸術選択"}));
    ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());

    // 英語選択, the first, deleted: 芸術選択 takes its place.
    ASSERT_NO_FATAL_FAILURE(DeleteFirstGroup());
    ASSERT_EQ(GroupNames(), std::vector<std::string>{"芸術選択"});
    ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());
    EXPECT_EQ(StudentsOfMusicAndCalligraphy(), kStudentsOfMusicAndCalligraphy);

    // The detail's 削除 on its second row takes 美術 from 芸術選択.
    ASSERT_TRUE(BackOn(detail_));
    CElectiveSubjectListTable& table = detail_->Subjects();
    Click(detail_->hwnd(), table.ColumnX(0) + 3,
          table.top + (2 + 1) * table.lineHeight + table.lineHeight / 2);
    host.answers.push_back(true);
    SendCommand(detail_->hwnd(), ID_RECORD_DELETE);
    std::vector<std::string> members;
    for (const ElectiveMemberRow& row : ElectiveGroupMemberRows(0)) members.push_back(row.name);
    EXPECT_EQ(members, (std::vector<std::string>{"音楽", "書道"}));
    EXPECT_EQ(detail_->Value(1).GetText(), "   2");

    // 芸術選択 itself deleted: both screens show nothing.
    ASSERT_NO_FATAL_FAILURE(DeleteFirstGroup());
    EXPECT_TRUE(GroupNames().empty());
    ASSERT_TRUE(BackOn(detail_));
    EXPECT_EQ(detail_->Value(0).GetText(), "");
    EXPECT_EQ(detail_->Subjects().rowCount, 0);
    for (const char* member : {"音楽", "書道"})
        EXPECT_FALSE(Painted(detail_->hwnd(), member)) << member;
    ASSERT_TRUE(BackOn(selection_));
    for (const char* member : {"音楽", "書道"})
        EXPECT_FALSE(Painted(selection_->hwnd(), member)) << member;
}

// The subjects' order changed on 普通科目情報設定: the first subject (1年
// 国語, no member of any group) deleted, 音楽's row moved down, and the list
// sorted by a click on its heading 科目名. After each, both screens name the
// same members, and the selection list lists their students.
TEST_P(ElectiveGroupOrder, TheScreensKeepTheirMembersThroughTheSubjectListsChanges) {
    ASSERT_NO_FATAL_FAILURE(OpenTheScreens());
    const int subjects = FindScreenType(SCREEN_REGULAR_SUBJECT_INFO)->command;
    const auto subjectCodes = [] {
        std::vector<std::string> all;
        for (int row = 1; row <= g_subjectCount; ++row)
            all.emplace_back(g_subjects[row - 1].code, sizeof g_subjects[row - 1].code);
        return all;
    };
    // The list row of the subject row (1-based).
    const auto listRowOf = [](int record) {
        const std::vector<MasterRow> rows = MasterRows(SCREEN_REGULAR_SUBJECT_INFO);
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].record == record) return static_cast<int>(row);
        return -1;
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"delete the first",
         [&] {
             EXPECT_EQ(DeleteFirstRow(subjects, ScreenDeleteCaption(SCREEN_REGULAR_SUBJECT_INFO)),
                       "削除してよろしいですか。");
         }},
        {"move 音楽 down",
         [&] {
             const int row = listRowOf(ElectiveSubjectNamed("音楽"));
             ASSERT_GE(row, 0);
             MoveListRowDown(*frame, subjects, row);
         }},
        {"sort by 科目名", [&] { SortListByHeading(*frame, subjects, 0); }},
    };
    for (const auto& step : changes) {
        SCOPED_TRACE(step.what);
        const std::vector<std::string> before = subjectCodes();
        ASSERT_NO_FATAL_FAILURE(ToFront(SCREEN_REGULAR_SUBJECT_INFO));
        step.change();
        ASSERT_NE(subjectCodes(), before) << "no subject moved";
        ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());
        EXPECT_EQ(StudentsOfMusicAndCalligraphy(), kStudentsOfMusicAndCalligraphy);
    }
}

// 1年1組, the only class of 英語選択, deleted on クラス情報設定: the group
// goes with it and 芸術選択 comes first, still shown by both screens.
// Classes are deleted in the whole year only.
using ElectiveGroupClassDelete = ElectiveGroupOrder;

TEST_P(ElectiveGroupClassDelete, TheScreensKeepTheirGroupWhenAClassDeleteTakesTheGroupBefore) {
    ElectiveGroupRec first{};
    ASSERT_GT(GetNthElectiveGroup(0, &first), 0);
    const char* const classes[] = {"C000000101"};
    ASSERT_EQ(ReplaceElectiveGroupClasses(first.code, classes, 1), 0);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreens());
    ASSERT_EQ(std::string(g_classes[0].code, sizeof g_classes[0].code), classes[0]);
    EXPECT_FALSE(DeleteFirstRow(FindScreenType(SCREEN_CLASS_INFO)->command,
                                ScreenDeleteCaption(SCREEN_CLASS_INFO))
                     .empty());
    ASSERT_EQ(GroupNames(), std::vector<std::string>{"芸術選択"});
    ASSERT_NO_FATAL_FAILURE(ExpectTheArtsShown());
    EXPECT_EQ(StudentsOfMusicAndCalligraphy(), kStudentsOfMusicAndCalligraphy);
}

// After the groups were sorted, the detail prints the group it shows.
TEST_P(ElectiveGroupOrder, TheDetailPrintsItsGroupAfterTheGroupsWereSorted) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    ASSERT_NO_FATAL_FAILURE(OpenTheScreens());
    ASSERT_TRUE(BackOn(list_));
    SortListByHeading(*frame, kGroupListCommand, 0);
    ASSERT_EQ(GroupNames(), (std::vector<std::string>{"芸術選択", "英語選択"}));
    ASSERT_TRUE(BackOn(detail_));
    const std::string pdf = PrintToPdf(detail_->hwnd(), "選択群詳細設定");
    ASSERT_FALSE(pdf.empty());
    const std::string page = PdfText(pdf, 1);
    for (const char* shown : {"芸術選択", "音楽", "美術", "書道"})
        EXPECT_NE(page.find(Utf8(shown)), std::string::npos) << shown << page;
    for (const char* other : {"英語選択", "数学"})
        EXPECT_EQ(page.find(Utf8(other)), std::string::npos) << other << page;
    SettleQueue();
    RemovePdfs();
}

INSTANTIATE_TEST_SUITE_P(Spans, ElectiveGroupOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InASpan" : "WholeYear";
                         });
INSTANTIATE_TEST_SUITE_P(WholeYear, ElectiveGroupClassDelete, testing::Values(false));

}  // namespace
}  // namespace kvr::uitest
