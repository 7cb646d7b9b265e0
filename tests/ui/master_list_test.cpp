// The master-data lists on the sample data set under real windows: the
// columns a teacher sees, edits typed into cells, new rows, deletes, heading
// clicks, the span refusals, and what closing the screen writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cwchar>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/default_names.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/span_list.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "display/list_output.h"
#include "framework/clipboard.h"
#include "framework/message_pump.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"
#include "high_school_builder.h"
#include "master/master_print.h"
#include "master/ui/master_list_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Drives the master-data screens through window messages: a menu command opens a list, double
// clicks and key presses edit its cells, and the checks read both the list's text and the global
// record tables behind it. The fixtures keep the bytes of the data folder from before the screen
// opened, so a test can close the screen, read the folder again and see which files changed.
// Questions are answered by a recording host, whose answer must be queued before the key or
// command that asks. The high-school fixture runs the same set-up and then exchanges the data
// files underneath it.
constexpr int kTeacherInfoCommand = 32777;
constexpr int kClassInfoCommand = 32806;
constexpr int kSubjectInfoCommand = 32778;
constexpr int kSubjectAreaInfoCommand = 32802;
constexpr int kMasterListCourseInfoCommand = 32861;
constexpr int kMasterListStudentInfoCommand = 32862;

// A dictionary name without the blanks that pad it.
std::string TrimmedName(const char* name) {
    // Only trailing single-byte blanks go. Leading ones stay, as in the none course's name in the
    // course combo, and a Shift-JIS character cannot be cut because its second byte is never 0x20.
    std::string text(name);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Holds what the tests share: opening a list, reading its real controls, typing into a cell, and
// the folder's earlier contents.
class MasterListScreen : public SampleScreenTest {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadJuniorHigh();
        // Taken after the data set is in place, so a later difference comes from what the test did
        // and not from loading.
        before = FolderBytes(folder.path());
    }

    // Gives the view of whichever screen is active after the command, or null when there is none
    // or its view is of another kind. A screen left open could be mistaken for the new one, so
    // tests that open several lists close each before the next.
    master_ui::CMasterListView* Open(int command) {
        Command(command);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        return dynamic_cast<master_ui::CMasterListView*>(screen->View());
    }
    // Asks the header control itself, so the result is what the window shows. The text is
    // converted to Shift-JIS to compare with the narrow literals; the buffer holds 63 characters
    // and a terminator.
    std::string Heading(HWND list, int column) {
        HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        wchar_t text[64] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
        return fw::ToSjis(text);
    }
    POINT CellCentre(HWND list, int row, int column) {
        RECT rect{};
        // LVM_GETSUBITEMRECT reads its arguments from the rectangle it fills: the column goes in
        // through top and the wanted part through left, and both are overwritten by the answer.
        rect.top = column;
        rect.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        // A cell from 100 to 180 across and 20 to 38 down gives (140, 29), in the list's client
        // coordinates.
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    void DoubleClickCell(HWND list, int row, int column) {
        const POINT at = CellCentre(list, row, column);
        DoubleClick(list, at.x, at.y);
        // Lets posted messages run, so an editor, combo or changed cell is there when the caller
        // looks.
        DrainMessages();
    }
    // Types into the edit over the cell and presses Enter.
    void TypeIntoCell(fw::ReportList& list, std::string_view text) {
        // A failed assertion leaves only this helper, not the calling test; it keeps the text and
        // the Enter from going to an editor that is not there.
        ASSERT_TRUE(list.IsEditing());
        SetText(list.EditWindow(), text);
        PressKey(list.EditWindow(), VK_RETURN);
        DrainMessages();
    }
    // File name to file bytes, as the folder stood before any screen opened.
    std::map<std::string, std::string> before;
};

TEST_F(MasterListScreen, ATeacherEditReachesOnlyTheTeacherFile) {
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    HWND list = view->List().hwnd();
    EXPECT_EQ(Heading(list, 0), "ユーザ設定表示順");
    EXPECT_EQ(Heading(list, 1), "先生名");
    EXPECT_EQ(Heading(list, 10), "連続");
    EXPECT_EQ(Heading(list, 14), "属性");
    ASSERT_GT(view->List().RowCount(), 0);
    // Record numbers count from one, while the tables are plain arrays from zero, hence the "- 1"
    // at each lookup.
    const int record = view->RecordOfRow(0);
    // Copied out, because the reload below refills the table; the code finds the teacher again
    // wherever the record then lies.
    const std::string code(CodeText(g_teachers[record - 1].code));

    DoubleClickCell(list, 0, 10);
    TypeIntoCell(view->List(), "3");
    // The number is right-aligned in two places, so 3 reads as a blank and a 3.
    EXPECT_EQ(view->List().CellText(0, 10), " 3");
    SaveWindowPng(Active()->hwnd(), "master_teacher_list.png");
    // Closing is what writes the edits, so the folder may be read only after this.
    CloseActive();

    const auto after = FolderBytes(folder.path());
    const std::string teacherFile = g_kindBaseNames[kTeacherBase] + ".DAT";
    for (const auto& [name, bytes] : before) {
        // Asserted first because at() throws for a missing name. Walking the old names checks that
        // no file vanished and that the teacher file alone has new contents among them.
        ASSERT_EQ(after.count(name), 1u) << name;
        if (name == teacherFile) {
            EXPECT_NE(after.at(name), bytes);
        } else {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
    ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
    ASSERT_GE(FindTeacherByCode(code.c_str()), 1);
    EXPECT_EQ(g_teachers[FindTeacherByCode(code.c_str()) - 1].consecutiveMax, 3);
}

TEST_F(MasterListScreen, ANewClassTakesItsAbbreviationFromItsName) {
    master_ui::CMasterListView* view = Open(kClassInfoCommand);
    ASSERT_NE(view, nullptr);
    const int rows = view->List().RowCount();
    const int classes = g_classCount;
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    TypeIntoCell(view->List(), "3年B組");
    ASSERT_EQ(view->List().RowCount(), rows + 1);
    // Names are padded to eight bytes here: 3 and B take one each, 年 and 組 two each, which makes
    // six and leaves two blanks.
    EXPECT_EQ(view->List().CellText(rows, 0), "3年B組  ");
    EXPECT_EQ(view->List().CellText(rows, 1), "3年");
    EXPECT_EQ(g_classCount, classes + 1);
    CloseActive();
    const auto after = FolderBytes(folder.path());
    const std::string classFile = g_kindBaseNames[kClassBase] + ".DAT";
    // A new class touches two files: its record goes to the class file and its name to the name
    // file.
    const std::string nameFile = g_kindBaseNames[kNameCodeBase] + ".DAT";
    EXPECT_NE(after.at(classFile), before.at(classFile));
    EXPECT_NE(after.at(nameFile), before.at(nameFile));
    ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
    EXPECT_EQ(g_classCount, classes + 1);
}

TEST_F(MasterListScreen, EscOnANewRowLeavesNothing) {
    master_ui::CMasterListView* view = Open(kClassInfoCommand);
    ASSERT_NE(view, nullptr);
    const int rows = view->List().RowCount();
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    ASSERT_TRUE(view->List().IsEditing());
    // Text is typed before Esc, so the test shows that the key throws away a started name and not
    // just an empty editor.
    SetText(view->List().EditWindow(), "X");
    PressKey(view->List().EditWindow(), VK_ESCAPE);
    DrainMessages();
    EXPECT_EQ(view->List().RowCount(), rows);
}

TEST_F(MasterListScreen, EnterOnANewRowLeftEmptySaysTheNameWasNotMade) {
    const struct {
        int command;
        const char* message;
    } cases[] = {
        {kClassInfoCommand, "クラス名の作成に失敗しました。"},
        {kTeacherInfoCommand, "先生名の作成に失敗しました。"},
    };
    for (const auto& c : cases) {
        master_ui::CMasterListView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        const int rows = view->List().RowCount();
        // The host keeps questions and messages from the earlier round; without clearing, the
        // count of one below would fail for the second list.
        host.shown.clear();
        SendCommand(view->hwnd(), ID_RECORD_NEW);
        DrainMessages();
        ASSERT_TRUE(view->List().IsEditing());
        // Enter with nothing typed: the new row must go and exactly one message must be shown.
        PressKey(view->List().EditWindow(), VK_RETURN);
        DrainMessages();
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, c.message);
        EXPECT_EQ(view->List().RowCount(), rows);
        // An existing cell left as it was says nothing.
        view->OnDoubleClickCell(0, 0);
        DrainMessages();
        // Column 0 is the class name in one list but the user's display order in the other, so
        // Enter is sent only when an editor really opened. Either way the message count must stay
        // at one.
        if (view->List().IsEditing()) PressKey(view->List().EditWindow(), VK_RETURN);
        DrainMessages();
        EXPECT_EQ(host.shown.size(), 1u);
        CloseActive();
    }
}

// A key pressed in the cell editor with modifiers held, taken from the queue
// the way the program's loop takes it (the frame's keys first).
void PressWithModifiers(HWND edit, UINT key, std::initializer_list<int> held) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // 0x80 is the bit that marks a key as down in the thread's keyboard state, which GetKeyState
    // reads. The modifiers are set there because a message built by hand carries no modifier
    // state.
    for (int k : held) keys[k] = 0x80;
    SetKeyboardState(keys);
    MSG message{edit, WM_KEYDOWN, key, 1, 0, {}};
    fw::HandleMessage(message);
    DrainMessages();
    // Released only after the queue is drained, so whatever the key set off still sees the
    // modifier down. Left set, it would turn later key presses in this thread into shortcuts.
    for (int k : held) keys[k] = 0;
    SetKeyboardState(keys);
}

TEST_F(MasterListScreen, CtrlVAndShiftInsertPasteIntoTheCellEditor) {
    master_ui::CMasterListView* view = Open(kClassInfoCommand);
    ASSERT_NE(view, nullptr);
    const struct {
        const char* what;
        UINT key;
        std::initializer_list<int> held;
    } pastes[] = {
        {"Ctrl+V", 'V', {VK_CONTROL}},
        {"Shift+Insert", VK_INSERT, {VK_SHIFT}},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.what);
        // Put on the clipboard anew in each round, so the second paste does not depend on what the
        // first left there.
        ASSERT_TRUE(fw::SetClipboardText(view->hwnd(), "３年Ｂ組"));
        view->OnDoubleClickCell(0, 0);
        DrainMessages();
        ASSERT_TRUE(view->List().IsEditing());
        HWND edit = view->List().EditWindow();
        // Emptied first, so the text compared below can only come from the paste and not from the
        // old class name.
        SetText(edit, "");
        SetFocus(edit);
        PressWithModifiers(edit, p.key, p.held);
        EXPECT_EQ(GetText(edit), "３年Ｂ組");
        // Esc drops the pasted text, so the next round starts from the same cell with the same
        // name.
        PressKey(edit, VK_ESCAPE);
        DrainMessages();
    }
}

TEST_F(MasterListScreen, DeletingATeacherAsksFirst) {
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    const int rows = view->List().RowCount();
    const int teachers = g_teacherCount;
    view->List().SelectRow(0);
    // Queued before Delete because the question is asked while the key is handled. With no answer
    // queued the host says No, as the print tests rely on.
    host.answers.push_back(true);
    PressKey(view->List().hwnd(), VK_DELETE);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text,
              "他の期間で使用されている可能性がありますが\n削除してよろしいですか。");
    EXPECT_EQ(g_teacherCount, teachers - 1);
    EXPECT_EQ(view->List().RowCount(), rows - 1);
}

TEST_F(MasterListScreen, HeadingClicksSortDescendingThenAscending) {
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    fw::ReportList& list = view->List();
    ASSERT_GT(list.RowCount(), 2);
    // The first click on a column sorts it downwards, the second click upwards. Only the end rows
    // are compared, and equal names pass, so the checks hold for any teachers in the sample.
    view->OnHeadingClick(1);
    const std::string first = list.CellText(0, 1);
    const std::string last = list.CellText(list.RowCount() - 1, 1);
    EXPECT_GE(first, last);
    view->OnHeadingClick(1);
    EXPECT_LE(list.CellText(0, 1), list.CellText(list.RowCount() - 1, 1));
}

TEST_F(MasterListScreen, ANewSubjectIsChosenFromTheSubjectNames) {
    master_ui::CMasterListView* view = Open(kSubjectInfoCommand);
    ASSERT_NE(view, nullptr);
    const int subjects = g_subjectCount;
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    // A subject takes its name from a list, so a new row opens a combo here and not the text
    // editor the other lists use.
    ASSERT_TRUE(view->List().IsChoosing());
    PressKey(view->List().ChoiceWindow(), VK_RETURN);
    DrainMessages();
    // The check asks for more records and not for exactly one more; the next line then requires a
    // row for every subject record.
    EXPECT_GT(g_subjectCount, subjects);
    EXPECT_EQ(view->List().RowCount(), g_subjectCount);
    // Checked while the screen is still open, so the flag comes from the choice itself and not
    // from closing.
    EXPECT_EQ(g_subjectsModified, 1);
}

TEST_F(MasterListScreen, PrintingAsksFirst) {
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_FILE_PRINT);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "印字してもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "Kavelo");
    EXPECT_EQ(FindDialog("印刷"), nullptr);  // No: nothing starts
}

TEST_F(MasterListScreen, ThePrintedTeacherListFillsItsPagesOnThePdfPrinter) {
    KVR_NEED_PDF_PRINTER();
    // Clears earlier output, so the file found afterwards is the one this test printed.
    RemovePdfs();
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    const std::string pdf = PrintToPdf(view->hwnd(), nullptr);
    ASSERT_FALSE(pdf.empty());
    ASSERT_GE(g_listRowsPerPage, 1);
    EXPECT_EQ(g_listRowsPerPage % 2, 0);
    // The expected count is worked out from the rows per page in force after printing, not from a
    // fixed number, so it follows the page the printer offers.
    const int pages = MasterListPageCount(208, g_listRowsPerPage);
    ASSERT_GE(pages, 1);
    EXPECT_EQ(PdfPages(pdf), pages);
    // Room for a name of twenty bytes and its terminator.
    char first[21] = {};
    GetNameByCode(g_teachers[0].code, first);
    const std::string firstPage = PdfText(pdf, 1);
    // The PDF's text is compared as UTF-8 while the dictionary holds Shift-JIS, so the name is
    // converted, and its padding is cut first.
    EXPECT_NE(firstPage.find(Utf8(TrimmedName(first))), std::string::npos) << firstPage;
    SettleQueue();
    RemovePdfs();
}

// The preview's 印刷 asks the question of the menu's 印刷 first: No keeps
// the preview and starts nothing, Yes goes on to the print dialog.
TEST_F(MasterListScreen, ThePreviewsPrintButtonAsksAsTheMenusPrintDoes) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    master_ui::CMasterListView* view = Open(kTeacherInfoCommand);
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_FILE_PRINT);  // answered No
    ASSERT_EQ(host.shown.size(), 1u);
    // A copy, because the preview's questions are added to the same list and are compared with
    // this one later.
    const RecordingHost::Shown menuQuestion = host.shown[0];
    EXPECT_EQ(menuQuestion.text, "印字してもよろしいですか。");

    SendCommand(view->hwnd(), ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(view->Preview().IsOpen());
    HWND print = GetDlgItem(view->Preview().hwnd(), fw::PrintPreview::kPrint);
    {
        // The script waits for a print dialog. Unfinished after the click means that none
        // appeared; the inner block ends the script before the next one starts.
        ModalScript script({AnswerPrintDialog});
        SendMessageW(print, BM_CLICK, 0, 0);
        EXPECT_FALSE(script.Finished()) << "No starts nothing";
    }
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].text, menuQuestion.text);
    EXPECT_EQ(host.shown[1].caption, menuQuestion.caption);
    ASSERT_TRUE(view->Preview().IsOpen());

    host.answers.push_back(true);
    {
        ModalScript script({AnswerPrintDialog});
        // The click does not return until the print dialog it opens has been dealt with, so the
        // script answering that dialog must be in place beforehand.
        SendMessageW(print, BM_CLICK, 0, 0);
        EXPECT_TRUE(script.WaitUntilFinished()) << "Yes goes on to the print dialog";
    }
    // Three questions in all: the menu's, the preview's answered No, and the preview's answered
    // Yes.
    EXPECT_EQ(host.shown.size(), 3u);
    EXPECT_FALSE(view->Preview().IsOpen());
    EXPECT_FALSE(WaitForPdf().empty());
    SettleQueue();
    RemovePdfs();
}

TEST_F(MasterListScreen, ThePreviewShowsThePagesThePrinterWould) {
    KVR_NEED_PDF_PRINTER();
    master_ui::CMasterListView* view = Open(kClassInfoCommand);
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(view->Preview().IsOpen());
    EXPECT_TRUE(host.shown.empty());  // a preview asks nothing
    // Compared after the preview has opened, so both sides use the same rows per page.
    EXPECT_EQ(view->Preview().LastPage(), MasterListPageCount(206, g_listRowsPerPage));
    EXPECT_GE(view->Preview().LastPage(), 1);
    SaveWindowPng(frame->hwnd(), "master_class_preview.png");
    view->Preview().Close();
    EXPECT_FALSE(view->Preview().IsOpen());
}

TEST_F(MasterListScreen, EachTemplateBringsItsMenuAndToolbar) {
    // One list whose menu offers copying and one whose menu lacks it, each with the tool bar it
    // brings.
    struct Case {
        int command;
        int toolbar;
        bool copyEnabled;
    } cases[] = {{kTeacherInfoCommand, 128, true}, {kSubjectAreaInfoCommand, 253, false}};
    for (const Case& c : cases) {
        master_ui::CMasterListView* view = Open(c.command);
        ASSERT_NE(view, nullptr);
        Idle();
        HMENU bar = GetMenu(frame->hwnd());
        ASSERT_NE(bar, frame->OwnMenu()) << c.command;
        // GetMenuState returns -1 for a command that a menu lacks, so the same value serves here
        // as "not found yet".
        UINT newState = static_cast<UINT>(-1);
        UINT copyState = static_cast<UINT>(-1);
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            HMENU popup = GetSubMenu(bar, i);
            if (popup == nullptr) continue;
            // Sent by hand because nobody pulls the menu down; the program hears of a menu about
            // to open through this message and can set its items' states then.
            SendMessageW(frame->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                         MAKELPARAM(i, 0));
            if (GetMenuState(popup, ID_RECORD_NEW, MF_BYCOMMAND) != static_cast<UINT>(-1))
                newState = GetMenuState(popup, ID_RECORD_NEW, MF_BYCOMMAND);
            if (GetMenuState(popup, ID_EDIT_COPY, MF_BYCOMMAND) != static_cast<UINT>(-1))
                copyState = GetMenuState(popup, ID_EDIT_COPY, MF_BYCOMMAND);
        }
        // This covers a missing item as well: -1 has all bits set, so the MF_GRAYED bit would be
        // there and the check would fail.
        EXPECT_EQ(newState & MF_GRAYED, 0u) << c.command;
        if (c.copyEnabled) {
            EXPECT_EQ(copyState & MF_GRAYED, 0u);
        } else {
            EXPECT_EQ(copyState, static_cast<UINT>(-1));  // not on the simple kinds' menu
        }
        fw::ToolBar* toolbar = frame->ScreenToolBar(c.toolbar);
        ASSERT_NE(toolbar, nullptr);
        EXPECT_TRUE(IsWindowVisible(toolbar->hwnd())) << c.toolbar;
        EXPECT_TRUE(SendMessageW(toolbar->hwnd(), TB_ISBUTTONENABLED, ID_RECORD_NEW, 0));
        // The button reaches the screen as the menu item does.
        const int rows = view->List().RowCount();
        // A tool bar reports a click as WM_COMMAND with its own window in lParam, and this
        // imitates that. Moving a row changes the order at most, so the row count must stay the
        // same.
        SendMessageW(frame->hwnd(), WM_COMMAND, MAKEWPARAM(ID_RECORD_MOVE_DOWN, 0),
                     reinterpret_cast<LPARAM>(toolbar->hwnd()));
        EXPECT_EQ(view->List().RowCount(), rows);
        CloseActive();
    }
}

TEST_F(MasterListScreen, InsideASpanNamesAndRowsStay) {
    SpanNode whole{};
    SpanNode span{};
    // Two nodes, the whole year and one span after it, with the second as the current one, put the
    // program inside a span before the screen opens.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    master_ui::CMasterListView* view = Open(kClassInfoCommand);
    ASSERT_NE(view, nullptr);
    HWND list = view->List().hwnd();
    // Column 0 is the class name, which may not change inside a span: a message comes instead of
    // the editor. Adding and deleting are refused below, each with its own text.
    DoubleClickCell(list, 0, 0);
    EXPECT_FALSE(view->List().IsEditing());
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "期間内では変更できません。通年で変更してください。");
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    EXPECT_EQ(host.shown.back().text, "期間内では追加できません。通年で追加してください。");
    view->List().SelectRow(0);
    SendCommand(view->hwnd(), ID_RECORD_DELETE);
    EXPECT_EQ(host.shown.back().text, "期間内では削除できません。通年で削除してください。");
    // The time attributes are no name: they still open inside a span.
    const std::size_t told = host.shown.size();
    bool opened = false;
    {
        // Returning false means the dialog is not up yet and the step is tried again. The Cancel
        // is posted, not sent, so the step returns before the dialog closes.
        ModalScript script({[&] {
            HWND attributes = FindDialog("時間割属性");
            if (attributes == nullptr) return false;
            opened = true;
            PostMessageW(attributes, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        // Stays inside the dialog until the script cancels it. Whether it came up is read from the
        // opened flag, not from the script's result.
        DoubleClickCell(list, 0, 3);
        script.WaitUntilFinished();
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(host.shown.size(), told);
}

// Courses and students belong to the high-school edition: its sample data
// set instead.
class HighSchoolListScreen : public MasterListScreen {
  protected:
    // The base set-up is used for the frame and the folder; its junior-high files are then
    // replaced, the tables loaded again, and the snapshot retaken, since the first one describes
    // files that are gone.
    void SetUp() override {
        MasterListScreen::SetUp();
        namespace fs = std::filesystem;
        // Emptied first because copy_file fails on an existing target, and a file that only the
        // other data set has would otherwise stay behind.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        for (const auto& entry : fs::directory_iterator(test::HighSchoolSampleFolder())) {
            if (entry.path().extension() == ".DAT")
                fs::copy_file(entry.path(), fs::path(folder.path()) / entry.path().filename());
        }
        ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
        before = FolderBytes(folder.path());
    }
};

TEST_F(HighSchoolListScreen, EveryListCentresItsHeadings) {
    const struct {
        const char* what;
        int command;
    } lists[] = {
        {"subject names", 32768},
        {"subject areas", kSubjectAreaInfoCommand},
        {"teachers", kTeacherInfoCommand},
        {"subjects", kSubjectInfoCommand},
        {"courses", kMasterListCourseInfoCommand},
        {"students", kMasterListStudentInfoCommand},
        {"elective groups", 32863},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.what);
        master_ui::CMasterListView* view = Open(l.command);
        ASSERT_NE(view, nullptr);
        const int columns = view->List().ColumnCount();
        ASSERT_GT(columns, 0);
        for (int column = 0; column < columns; ++column) {
            LVCOLUMNW item{};
            item.mask = LVCF_FMT;
            SendMessageW(view->List().hwnd(), LVM_GETCOLUMNW, column,
                         reinterpret_cast<LPARAM>(&item));
            // The format field carries other flags too, so only the alignment bits are compared.
            // Column 0 is checked with the rest, though a list view left-aligns a column inserted
            // at index 0 by itself.
            EXPECT_EQ(item.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER) << column;
        }
        CloseActive();
    }
}

TEST_F(HighSchoolListScreen, CoursesAreNamedAddedAndDeletedOnTheCourseList) {
    master_ui::CMasterListView* view = Open(kMasterListCourseInfoCommand);
    ASSERT_NE(view, nullptr);
    fw::ReportList& list = view->List();
    HWND hwnd = list.hwnd();
    EXPECT_EQ(Heading(hwnd, 0), "コース名");
    EXPECT_EQ(Heading(hwnd, 1), "科目数");
    // Every course but the none course has its row.
    int heads = 0;
    for (int n = 0; n < g_courseCount; ++n) {
        // A course can take several records; continuation records and the none course have no row,
        // so the row count is smaller than the record count.
        if (!IsCourseContRow(g_courses[n]) && !IsNoneCourse(g_courses[n])) ++heads;
    }
    ASSERT_EQ(list.RowCount(), heads);
    for (int row = 0; row < heads; ++row) {
        const CourseRec& course = g_courses[view->RecordOfRow(row) - 1];
        EXPECT_EQ(list.CellText(row, 0), std::string(FieldText(course.name)));
    }

    const int courses = g_courseCount;
    for (const char* name : {"芸術コース", "体育コース"}) {
        SendCommand(view->hwnd(), ID_RECORD_NEW);
        DrainMessages();
        TypeIntoCell(list, name);
    }
    ASSERT_EQ(list.RowCount(), heads + 2);
    // Course names fill twenty bytes: five characters of two bytes and ten blanks.
    EXPECT_EQ(list.CellText(heads, 0), "芸術コース          ");
    EXPECT_EQ(list.CellText(heads + 1, 0), "体育コース          ");
    EXPECT_EQ(list.CellText(heads + 1, 1), "   0");
    // The first course of an empty table brings the none course with it.
    EXPECT_EQ(g_courseCount, courses + (courses == 0 ? 3 : 2));
    // New courses go in ahead of the none course, which must remain the last record.
    EXPECT_TRUE(IsNoneCourse(g_courses[g_courseCount - 1]));

    DoubleClickCell(hwnd, heads, 0);
    TypeIntoCell(list, "理数コース");
    EXPECT_EQ(list.CellText(heads, 0), "理数コース          ");

    // Deletes the second new course, so the renamed one above it must keep its row and its name.
    list.SelectRow(heads + 1);
    host.answers.push_back(true);
    PressKey(hwnd, VK_DELETE);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "削除してよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "コース情報");
    ASSERT_EQ(list.RowCount(), heads + 1);
    EXPECT_EQ(list.CellText(heads, 0), "理数コース          ");
    const int kept = g_courseCount;
    // Taken before closing, because the reload refills the table; the code is what identifies the
    // course afterwards.
    const std::string renamed(CodeText(g_courses[view->RecordOfRow(heads) - 1].code));
    CloseActive();

    const auto after = FolderBytes(folder.path());
    const std::string courseFile = g_kindBaseNames[kCourseBase] + ".DAT";
    for (const auto& [name, bytes] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        // A course carries its name in its own record, so adding and renaming courses changes the
        // course file alone; a new class changes the name file too.
        if (name == courseFile) {
            EXPECT_NE(after.at(name), bytes);
        } else {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    }
    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    const int row = FindCourseByCode(renamed.c_str(), g_courseCount);
    ASSERT_GE(row, 1);
    // The file pads a name with blanks.
    EXPECT_EQ(TrimmedName(std::string(FieldText(g_courses[row - 1].name)).c_str()), "理数コース");
    EXPECT_EQ(g_courseCount, kept);
}

TEST_F(HighSchoolListScreen, StudentsAreNamedToggledAddedAndDeletedOnTheStudentList) {
    master_ui::CMasterListView* view = Open(kMasterListStudentInfoCommand);
    ASSERT_NE(view, nullptr);
    fw::ReportList& list = view->List();
    HWND hwnd = list.hwnd();
    EXPECT_EQ(Heading(hwnd, 0), "生徒名");
    EXPECT_EQ(Heading(hwnd, 2), "性別");
    EXPECT_EQ(Heading(hwnd, 6), "合計単位数");
    int heads = 0;
    for (int n = 0; n < g_studentCount; ++n) heads += IsStudentContRow(g_students[n]) ? 0 : 1;
    ASSERT_EQ(list.RowCount(), heads);

    const int students = g_studentCount;
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    TypeIntoCell(list, "山田花子");
    ASSERT_EQ(list.RowCount(), heads + 1);
    EXPECT_EQ(list.CellText(heads, 0), "山田花子");
    // The abbreviation is three bytes wide: 山 takes two, the next character would not fit whole,
    // and a blank fills the last.
    EXPECT_EQ(list.CellText(heads, 1), "山 ");
    EXPECT_EQ(g_studentCount, students + 1);
    const int record = view->RecordOfRow(heads);
    // A student's name is kept in the dictionary under this code, so the code serves to look the
    // name up after the reload and again after the delete.
    const std::string code(CodeText(g_students[record - 1].code));

    DoubleClickCell(hwnd, heads, 0);
    TypeIntoCell(list, "山田桃子");
    EXPECT_EQ(list.CellText(heads, 0), "山田桃子");
    const std::string sex = list.CellText(heads, 2);
    // The sex cell opens no editor: the double click itself switches the value.
    DoubleClickCell(hwnd, heads, 2);
    EXPECT_NE(list.CellText(heads, 2), sex);
    CloseActive();

    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    EXPECT_EQ(g_studentCount, students + 1);
    char name[21] = {};
    GetNameByCode(code.c_str(), name);
    EXPECT_EQ(TrimmedName(name), "山田桃子");

    view = Open(kMasterListStudentInfoCommand);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->List().RowCount(), heads + 1);
    // The new student was added as the last row and is expected there again after the reload, so
    // this index selects that record.
    view->List().SelectRow(heads);
    host.answers.push_back(true);
    PressKey(view->List().hwnd(), VK_DELETE);
    DrainMessages();
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "削除してよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "生徒情報");
    EXPECT_EQ(view->List().RowCount(), heads);
    EXPECT_EQ(g_studentCount, students);
    // Deleting a student must also remove the name from the dictionary, not just the record from
    // the table.
    EXPECT_FALSE(HasNameEntry(code.c_str()));
}

TEST_F(HighSchoolListScreen, TheSampleShowsItsStudentsAndCoursesAsTheyStand) {
    master_ui::CMasterListView* view = Open(kMasterListCourseInfoCommand);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->List().RowCount(), 2);
    EXPECT_EQ(view->List().CellText(0, 0), "普通コース          ");
    EXPECT_EQ(view->List().CellText(0, 1), "   3");
    CloseActive();

    view = Open(kMasterListStudentInfoCommand);
    ASSERT_NE(view, nullptr);
    fw::ReportList& list = view->List();
    HWND hwnd = list.hwnd();
    ASSERT_EQ(list.RowCount(), 10);
    // The row is looked up by name, since the test does not rely on the order of the students.
    int row = -1;
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.CellText(r, 0) == "小松湊  ") row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.CellText(row, 2), "男");
    EXPECT_EQ(TrimmedName(list.CellText(row, 3).c_str()), "3年2組");
    EXPECT_EQ(list.CellText(row, 4), "普通コース          ");
    EXPECT_EQ(list.CellText(row, 5), "   2");
    EXPECT_EQ(list.CellText(row, 6), "   4");
    DoubleClickCell(hwnd, row, 2);
    EXPECT_EQ(list.CellText(row, 2), "女");

    // The course combo offers both courses and the none course.
    DoubleClickCell(hwnd, row, 4);
    ASSERT_TRUE(list.IsChoosing());
    HWND combo = list.ChoiceWindow();
    std::vector<std::string> offered;
    const int items = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < items; ++i) {
        wchar_t text[64] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        offered.push_back(TrimmedName(fw::ToSjis(text).c_str()));
    }
    // Trimming cuts only trailing blanks, so the none course keeps the nine in front of its mark.
    // The order of the entries is checked as well.
    EXPECT_EQ(offered, (std::vector<std::string>{"普通コース", "理数コース", "         ＊"}));
    // Ends the choice without taking it, so no combo is open when the screen closes and the
    // student's course stays as it was.
    list.EndChoice(false);
    CloseActive();
}

}  // namespace
}  // namespace kvr::uitest
