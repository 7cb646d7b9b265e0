// 行事情報設定 on the junior-high sample as a teacher drives it: the month
// with its marks, an event loaded by a click, a new event entered from the
// calendar and registered, the list of a crowded day, the target dialog's
// rows and the last event deleted.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/display_fonts.h"
#include "app/screen_views.h"
#include "app_rules/screen_entry.h"
#include "base/fixed_field.h"
#include "base/screen_types.h"
#include "calendar/event_print_format.h"
#include "calendar/ui/event_rows_dlg.h"
#include "calendar/ui/event_view.h"
#include "calendar_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/event_rec.h"
#include "data/school_class_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "default_printer_removed.h"
#include "frame_fixture.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"
#include "framework/window_text.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kEventCommand = 32779;

std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

class EventScreen : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_EVENT_INFO});
        folder_ = TestCopyFolder("kvr-events");
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }
    void TearDown() override {
        g_eventScreenChanged = 0;
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }
    calendar_ui::CEventView* Open() {
        Command(kEventCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        view_ = dynamic_cast<calendar_ui::CEventView*>(screen->View());
        if (view_ != nullptr) DrainMessages();
        return view_;
    }
    // Clicks the day (1-based) of the month shown.
    void ClickDay(int day) {
        const EventScreenLayout layout = view_->Layout();
        const int slot = view_->Editor().FirstColumn() + day - 1;
        const CanvasRect cell = layout.dayCell(slot / 7, slot % 7);
        Click(view_->hwnd(), cell.left + 3, cell.top + 3);
    }
    void ClickRect(const CanvasRect& r) { Click(view_->hwnd(), r.left + 3, r.top + 3); }
    void Spin(int delta) {
        NMUPDOWN change{};
        change.hdr.hwndFrom = GetDlgItem(view_->hwnd(), IDC_EVENT_MONTH_SPIN);
        change.hdr.idFrom = IDC_EVENT_MONTH_SPIN;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        SendMessageW(view_->hwnd(), WM_NOTIFY, IDC_EVENT_MONTH_SPIN,
                     reinterpret_cast<LPARAM>(&change));
    }
    void ShowMonth(int month) {
        // The upper arrow, a negative delta, goes on a month.
        for (int i = 0; i < 12 && view_->Editor().month != month; ++i) Spin(-1);
    }
    void Press(int id) {
        SendMessageW(view_->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(view_->hwnd(), id)));
    }
    fs::path File() const { return folder_ / "KVREVTB0.DAT"; }
    // 印刷 of the form, answered yes and through the print dialog: the PDF.
    std::string PrintForm(int radio);
    fs::path folder_;
    calendar_ui::CEventView* view_ = nullptr;
};

TEST_F(EventScreen, ANewEventFromTheCalendarIsOneMoreLineOfTheFile) {
    const std::vector<std::string> before = FileLines(File());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Caption(Active()), "行事情報設定");
    EXPECT_EQ(view_->Editor().Caption(), "2026 年  4 月");
    EXPECT_EQ(view_->Editor().DayText(6), " 7*");
    Spin(1);  // the lower arrow stops at April
    EXPECT_EQ(view_->Editor().Caption(), "2026 年  4 月");
    ClickDay(7);
    EXPECT_EQ(view_->Editor().BoxText(kNameBox), "始業式");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view_->hwnd(), IDC_EVENT_REGISTER)));

    SendCommand(view_->hwnd(), ID_EVENT_NEW);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(view_->hwnd(), IDC_EVENT_REGISTER)));
    HWND edit = GetDlgItem(view_->hwnd(), IDC_EVENT_EDIT);
    ASSERT_TRUE(IsWindowVisible(edit));  // over the name box
    SetText(edit, "夏季休業");
    ClickRect(view_->Layout().box(kStartMonthBox));
    ShowMonth(7);
    ClickDay(20);
    ShowMonth(8);
    ClickDay(31);
    EXPECT_EQ(view_->Editor().BoxText(kStartMonthBox), " 7");
    EXPECT_EQ(view_->Editor().BoxText(kEndDayBox), "31");
    EXPECT_EQ(g_eventScreenChanged, 1);
    Press(IDC_EVENT_REGISTER);
    EXPECT_EQ(g_eventScreenChanged, 0);
    for (int d = 0; d < 31; ++d) EXPECT_EQ(view_->Editor().DayText(d).substr(2), "*") << d + 1;

    Command(ID_CLOSE_SCREEN);
    DrainMessages();
    const std::vector<std::string> after = FileLines(File());
    ASSERT_EQ(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(after.back().substr(0, 20), "夏季休業            ");
}

TEST_F(EventScreen, ACrowdedDayListsItsEventsAndAWrongOrderIsRefused) {
    // Two more events on 7 April besides 始業式.
    for (const char* name : {"健康診断", "身体測定"}) {
        EventRec& event = g_events[g_eventCount++];
        std::memset(&event, 0, sizeof event);
        std::memcpy(event.name, ToField(name, 20).data(), 20);
        event.firstDay = event.lastDay = SchoolYearDay(4, 7);
        event.gradeMarks = 1;
    }
    ASSERT_NE(Open(), nullptr);
    std::string caption;
    ModalScript script({
        [&] {
            HWND list = FindDialog("行事一覧");
            if (list == nullptr) return false;
            caption = "行事一覧";
            // The second row of the list, under its two-line heading.
            const int lh = app::g_rowHeight + 1;
            DoubleClick(list, 8 + 20, 8 + 2 * lh + lh + lh / 2);
            return true;
        },
    });
    ClickDay(7);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(caption, "行事一覧");
    EXPECT_EQ(view_->Editor().BoxText(kNameBox), "健康診断");

    // 4/2 to 4/1 is refused with the record as it was.
    SendCommand(view_->hwnd(), ID_EVENT_CHANGE);
    ClickRect(view_->Layout().box(kStartMonthBox));
    SeenBox seen;
    ModalScript refusal({AnswerAnyBox(IDOK, &seen)});
    ClickDay(2);
    ClickDay(1);
    Press(IDC_EVENT_REGISTER);
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "開始日と終了日の指定が正しくありません｡");
    const int index = view_->Editor().current;
    EXPECT_EQ(g_events[index].firstDay, SchoolYearDay(4, 7));
    Press(IDC_EVENT_CANCEL);
}

// Forty blank classes in place of the sample's while it lives: more than
// the target dialog shows at once, and beyond the first class mask.
class FortyClasses {
  public:
    FortyClasses() : classes_(g_classes), count_(g_classCount) {
        g_classes = forty_.data();
        g_classCount = 40;
    }
    ~FortyClasses() {
        g_classes = classes_;
        g_classCount = count_;
    }

  private:
    std::vector<SchoolClassRec> forty_ = std::vector<SchoolClassRec>(40);
    SchoolClassRec* classes_;
    int count_;
};

TEST_F(EventScreen, AClassInRow31IsTheSecondMasksFirstBit) {
    // 40 classes, beyond what the sample holds, so that row 31 exists.
    const FortyClasses forty;
    const std::uint32_t none[2] = {0, 0};
    calendar_ui::CEventTargetDlg dialog(kTargetRowsClasses, 0, none, true);
    ModalScript script({
        [&] {
            HWND target = FindDialog("対象設定");
            if (target == nullptr) return false;
            const CListTable& table = dialog.Table();
            // Scroll row 31 into sight, then click it.
            SendMessageW(target, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30),
                         reinterpret_cast<LPARAM>(GetDlgItem(target, IDC_EVENT_TARGET_BAR)));
            const int lh = table.lineHeight;
            Click(target, table.left + 10,
                  table.top + 2 * lh + (30 - table.firstRow) * lh + lh / 2);
            PostMessageW(target, WM_COMMAND, MAKEWPARAM(IDC_EVENT_TARGET_REGISTER, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(target, IDC_EVENT_TARGET_REGISTER)));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_EQ(dialog.classMasks[0], 0u);
    EXPECT_EQ(dialog.classMasks[1], 1u);
    // The masks bring the same row back flagged.
    calendar_ui::CEventTargetDlg again(kTargetRowsClasses, 0, dialog.classMasks, false);
    EXPECT_EQ(again.Rows().flags[30], 1);
    EXPECT_EQ(again.Rows().flags[29], 0);
}

// In the dialog captioned caption, once it shows: its bar lies beside its
// buttons, never over them, and a point anywhere on one is that button's;
// then the last of them closes it.
ModalScript::Step CheckBarBesideButtons(const char* caption, int barId, std::vector<int> buttons) {
    return [=] {
        HWND dialog = FindDialog(caption);
        if (dialog == nullptr) return false;
        RECT bar{};
        GetWindowRect(GetDlgItem(dialog, barId), &bar);
        for (int id : buttons) {
            HWND button = GetDlgItem(dialog, id);
            RECT rect{}, both{};
            GetWindowRect(button, &rect);
            EXPECT_FALSE(IntersectRect(&both, &bar, &rect)) << id;
            for (const POINT& at : {POINT{rect.left + 2, (rect.top + rect.bottom) / 2},
                                    POINT{rect.right - 3, (rect.top + rect.bottom) / 2}}) {
                POINT client = at;
                ScreenToClient(dialog, &client);
                EXPECT_EQ(ChildWindowFromPointEx(dialog, client, CWP_SKIPINVISIBLE), button)
                    << id << " at " << at.x;
            }
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttons.back(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttons.back())));
        return true;
    };
}

// Both of the screen's list dialogs: a click anywhere on 登 録, 呼 出 or
// their neighbours reaches the button, not the list's bar.
TEST_F(EventScreen, TheListDialogsBarsEndAboveTheirButtons) {
    {
        // Classes enough that the list scrolls.
        const FortyClasses forty;
        const std::uint32_t none[2] = {0, 0};
        calendar_ui::CEventTargetDlg targets(kTargetRowsClasses, 0, none, true);
        ModalScript script(
            {CheckBarBesideButtons("対象設定", IDC_EVENT_TARGET_BAR,
                                   {IDC_EVENT_TARGET_REGISTER, IDC_EVENT_TARGET_CLOSE})});
        EXPECT_EQ(targets.DoModal(nullptr), IDCANCEL);
        EXPECT_TRUE(script.WaitUntilFinished());
    }

    std::vector<int> events;
    for (int i = 0; i < g_eventCount; ++i) events.push_back(i);
    calendar_ui::CEventListDlg list(events);
    ModalScript listScript({CheckBarBesideButtons("行事一覧", IDC_EVENT_LIST_BAR,
                                                  {IDC_EVENT_LIST_CALL, IDC_EVENT_LIST_CANCEL})});
    EXPECT_EQ(list.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(listScript.WaitUntilFinished());
}

TEST_F(EventScreen, DeletingEveryEventLeavesChangeAndDeleteDisabled) {
    ASSERT_NE(Open(), nullptr);
    ClickDay(7);
    ModalScript yes({AnswerBox("行事情報設定", IDYES, nullptr)});
    SendCommand(view_->hwnd(), ID_EVENT_DELETE);
    EXPECT_EQ(view_->Editor().DayText(6), " 7");
    EXPECT_FALSE(view_->Editor().DayHasEvent());
    // The 編集 menu as it opens: 変 更 and 削 除 disabled, 新 規 not.
    HMENU bar = GetMenu(frame->hwnd());
    UINT change = static_cast<UINT>(-1), remove = change, add = change;
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        if (popup == nullptr) continue;
        SendMessageW(frame->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                     MAKELPARAM(i, 0));
        if (GetMenuState(popup, ID_EVENT_NEW, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
        add = GetMenuState(popup, ID_EVENT_NEW, MF_BYCOMMAND);
        change = GetMenuState(popup, ID_EVENT_CHANGE, MF_BYCOMMAND);
        remove = GetMenuState(popup, ID_EVENT_DELETE, MF_BYCOMMAND);
    }
    ASSERT_NE(add, static_cast<UINT>(-1));
    EXPECT_EQ(add & MF_GRAYED, 0u);
    EXPECT_NE(change & MF_GRAYED, 0u);
    EXPECT_NE(remove & MF_GRAYED, 0u);
}

// Text of a PDF page without its blanks: the pages space their characters.
std::string Packed(const std::string& text) {
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\n') packed += c;
    return packed;
}

// A step choosing the form in the print or preview choice and pressing OK.
ModalScript::Step ChooseForm(int radio) {
    return [radio] {
        HWND dialog = FindDialog("印刷選択");
        if (dialog == nullptr) dialog = FindDialog("印刷ﾌﾟﾚﾋﾞｭｰ選択");
        if (dialog == nullptr) return false;
        SendMessageW(GetDlgItem(dialog, radio), BM_CLICK, 0, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    };
}

// The annual format of three months and fifteen days a page, one event a day.
void WriteAnnualFormat(const fs::path& folder) {
    std::ofstream out(folder / "KVRPRNEY.DAT", std::ios::binary);
    out << "* KAVELO/2-DATA-FILE-TYPE=G\r\nmtd    3\r\ndyd   15\r\nevd    1\r\n"
           "FonN ＭＳ ゴシック\r\nFonS -13\r\n";
}

std::string EventScreen::PrintForm(int radio) {
    ModalScript script({ChooseForm(radio), AnswerAnyBox(IDYES, nullptr), AnswerPrintDialog});
    SendCommand(view_->hwnd(), ID_FILE_PRINT);
    EXPECT_TRUE(script.WaitUntilFinished());
    return WaitForPdf();
}

// The shipped format asks for more months and days than an A4 page holds:
// the calendar prints them three months a page rather than refusing.
TEST_F(EventScreen, TheDefaultAnnualFormatPrintsAsManyMonthsAsThePaperHolds) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    ASSERT_NE(Open(), nullptr);
    const std::string pdf = PrintForm(IDC_EVENT_KIND_ANNUAL);
    ASSERT_FALSE(pdf.empty());
    const int pages = PdfPages(pdf);
    EXPECT_GT(pages, 0);
    EXPECT_EQ(pages % 4, 0) << pages;  // four bands of three months
    const std::string first = Packed(PdfText(pdf, 1));
    EXPECT_NE(first.find(Utf8("始業式")), std::string::npos) << first;
    // Every word lies on the A4 page (595 points wide).
    for (const Word& word : PageWords(pdf, 1)) EXPECT_LE(word.xMax, 596.0) << word.text;
    // The stored format is the user's still.
    EXPECT_EQ(view_->AnnualFormat().values[kFormatMonthsPerPage], 12);
    SettleQueue();
    RemovePdfs();
}

TEST_F(EventScreen, TheAnnualCalendarPrintsItsCountedPages) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    WriteAnnualFormat(folder_);
    ASSERT_NE(Open(), nullptr);
    const std::string pdf = PrintForm(IDC_EVENT_KIND_ANNUAL);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 12);
    const std::string first = Packed(PdfText(pdf, 1));
    EXPECT_NE(first.find(Utf8("4月")), std::string::npos) << first;
    EXPECT_NE(first.find(Utf8("始業式")), std::string::npos) << first;
    SettleQueue();
    RemovePdfs();
}

// The annual calendar's title and month heads print in the format's
// heading font: here twice the body's size, the title's glyphs twice as
// high as the events', the first day row lower by the taller heading lines.
TEST_F(EventScreen, TheAnnualCalendarHeadsInTheHeadingFont) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    struct Printed {
        double titleHeight = 0, eventHeight = 0, eventTop = 0;
    };
    const auto print = [&](const char* headingSize) {
        {
            std::ofstream out(folder_ / "KVRPRNEY.DAT", std::ios::binary);
            out << "* KAVELO/2-DATA-FILE-TYPE=G\r\nmtd    3\r\ndyd   15\r\nevd    1\r\n"
                   "ctl  Title\r\nFonN ＭＳ ゴシック\r\nFonS -13\r\nFoN2 ＭＳ ゴシック\r\nFoS2 "
                << headingSize << "\r\n";
        }
        Printed printed;
        if (Open() == nullptr) return printed;
        const std::string pdf = PrintForm(IDC_EVENT_KIND_ANNUAL);
        Command(ID_CLOSE_SCREEN);
        DrainMessages();
        if (pdf.empty()) return printed;
        const std::vector<Word> words = PageWords(pdf, 1);
        // The title is the page's top line.
        double titleTop = 1e9;
        for (const Word& word : words) {
            if (word.yMin < titleTop) {
                titleTop = word.yMin;
                printed.titleHeight = word.yMax - word.yMin;
            }
            if (word.text.find(Utf8("始")) != std::string::npos && printed.eventHeight == 0) {
                printed.eventHeight = word.yMax - word.yMin;
                printed.eventTop = word.yMin;
            }
        }
        SettleQueue();
        RemovePdfs();
        return printed;
    };
    const Printed plain = print("-13");
    const Printed large = print("-26");
    ASSERT_GT(plain.titleHeight, 0.0);
    ASSERT_GT(plain.eventHeight, 0.0);
    ASSERT_GT(large.titleHeight, 0.0);
    EXPECT_NEAR(plain.titleHeight / plain.eventHeight, 1.0, 0.2);
    EXPECT_NEAR(large.titleHeight / plain.titleHeight, 2.0, 0.3);
    EXPECT_NEAR(large.eventHeight, plain.eventHeight, 0.5);
    EXPECT_GT(large.eventTop, plain.eventTop + 10);
}

TEST_F(EventScreen, TheEventTablePrintsTheMonthsEventsAndThePreviewPagesThem) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    WriteAnnualFormat(folder_);
    ASSERT_NE(Open(), nullptr);
    // The table is a text list and prints in the program's print font.
    const std::string pdf = PrintForm(IDC_EVENT_KIND_TABLE);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = Packed(PdfText(pdf, 1));
    // The list page header: the stamp line and the school's name.
    EXPECT_NE(text.find(Utf8("☆")), std::string::npos) << text;
    EXPECT_NE(text.find("Kavelo"), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8("頁")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(Packed(g_schoolName))), std::string::npos) << text;
    // The print font the environment names, not the format's body font.
    EXPECT_NEAR(HeaderDateWidth(PageWords(pdf, 1)),
                2 * DoubleByteWidthPoints("ＭＳ ゴシック", app::PrintFontPoints()), 0.5);
    // The title's pieces stand in their columns, which the reader may
    // interleave with the column heads below them.
    EXPECT_NE(text.find(Utf8("情報一覧")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8("（4月開始分）")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8("始業式")), std::string::npos) << text;
    EXPECT_EQ(text.find(Utf8("修学旅行")), std::string::npos);  // starts in May
    SettleQueue();
    RemovePdfs();

    {
        ModalScript script({ChooseForm(IDC_EVENT_KIND_ANNUAL)});
        SendCommand(view_->hwnd(), ID_FILE_PRINT_PREVIEW);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(view_->Preview().IsOpen());
    EXPECT_EQ(view_->Preview().LastPage(), 12);
    view_->Preview().Close();
}

TEST_F(EventScreen, ItsToolbarShowsWithTheScreenAndItsNewButtonStartsAnEvent) {
    ASSERT_NE(Open(), nullptr);
    fw::ToolBar* bar = frame->ScreenToolBar(161);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_EQ(SendMessageW(bar->hwnd(), TB_BUTTONCOUNT, 0, 0), 6);
    ClickDay(7);
    ASSERT_FALSE(IsWindowVisible(GetDlgItem(view_->hwnd(), IDC_EVENT_REGISTER)));
    SendMessageW(frame->hwnd(), WM_COMMAND, MAKEWPARAM(ID_EVENT_NEW, BN_CLICKED),
                 reinterpret_cast<LPARAM>(bar->hwnd()));
    DrainMessages();
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(view_->hwnd(), IDC_EVENT_REGISTER)));
}

// A step on the open "書式" dialog; it waits until the dialog is there.
ModalScript::Step OnFormatDialog(std::function<void(HWND)> act) {
    return [act] {
        HWND dialog = FindDialog("書式");
        if (dialog == nullptr) return false;
        act(dialog);
        return true;
    };
}

void TypeInto(HWND dialog, int id, const char* text) {
    fw::SetWindowTextSjis(GetDlgItem(dialog, id), text);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void PressButton(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The visible children of a dialog, with their texts.
std::vector<std::pair<HWND, std::wstring>> VisibleChildren(HWND dialog) {
    std::vector<std::pair<HWND, std::wstring>> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        wchar_t text[128] = {};
        GetWindowTextW(child, text, 128);
        children.emplace_back(child, text);
    }
    return children;
}

// What a person cannot read whole: a label or radio button whose text is
// wider than the control, or two controls lying over each other.
std::vector<std::string> CrampedControls(HWND dialog) {
    std::vector<std::string> cramped;
    const auto children = VisibleChildren(dialog);
    for (const auto& [child, text] : children) {
        wchar_t kind[32] = {};
        GetClassNameW(child, kind, 32);
        const LONG style = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
        const bool radio = _wcsicmp(kind, L"Button") == 0 &&
                           (style == BS_AUTORADIOBUTTON || style == BS_RADIOBUTTON ||
                            style == BS_AUTOCHECKBOX || style == BS_CHECKBOX);
        if (text.empty() || (!radio && _wcsicmp(kind, L"Static") != 0)) continue;
        HDC dc = GetDC(child);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(child, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        RECT rect{};
        GetClientRect(child, &rect);
        const int box = radio ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 0;
        if (extent.cx + box > rect.right) cramped.push_back("clipped: " + fw::ToSjis(text));
    }
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            RECT a{}, b{}, both{};
            GetWindowRect(children[i].first, &a);
            GetWindowRect(children[j].first, &b);
            if (IntersectRect(&both, &a, &b))
                cramped.push_back("overlap: " + fw::ToSjis(children[i].second) + " / " +
                                  fw::ToSjis(children[j].second));
        }
    return cramped;
}

TEST_F(EventScreen, EveryLabelOfBothFormatDialogsShowsWhole) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NE(Open(), nullptr);
    for (const int command : {ID_EVENT_ANNUAL_FORMAT, ID_EVENT_MONTHLY_FORMAT}) {
        std::vector<std::string> cramped;
        std::vector<std::string> shown;
        ModalScript script({OnFormatDialog([&](HWND dialog) {
            cramped = CrampedControls(dialog);
            for (const auto& child : VisibleChildren(dialog))
                shown.push_back(fw::ToSjis(child.second));
            PressButton(dialog, IDCANCEL);
        })});
        SendCommand(view_->hwnd(), command);
        EXPECT_TRUE(script.WaitUntilFinished());
        for (const std::string& what : cramped) ADD_FAILURE() << command << " " << what;
        // The monthly list has no month range: none of its labels shows.
        const bool monthly = command == ID_EVENT_MONTHLY_FORMAT;
        for (const char* label : {"開始月", "～", "終了月"})
            EXPECT_EQ(std::find(shown.begin(), shown.end(), label) != shown.end(), !monthly)
                << command << " " << label;
    }
}

TEST_F(EventScreen, TheFormatDialogsEndAndItsCloseBoxBothWriteTheAnnualFile) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NE(Open(), nullptr);
    const fs::path file = folder_ / "KVRPRNEY.DAT";
    fs::remove(file);
    // Closed by its close box, the dialog keeps the edits but the month
    // range, and the file has them at once.
    {
        ModalScript script({OnFormatDialog([](HWND dialog) {
            TypeInto(dialog, IDC_EF_MONTHS, "2");
            TypeInto(dialog, IDC_EF_END, "9");
            SendMessageW(dialog, WM_CLOSE, 0, 0);
        })});
        SendCommand(view_->hwnd(), ID_EVENT_ANNUAL_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view_->AnnualFormat().values[kFormatMonthsPerPage], 2);
    EXPECT_EQ(view_->AnnualFormat().values[kFormatEndMonth], 3);
    {
        EventPrintFormatRec closed = DefaultEventFormat(true, {"x", -1});
        ASSERT_EQ(ReadEventPrintFormat(folder_.string(), "KVRPRNEY", closed, true), 0);
        EXPECT_EQ(closed.values[kFormatMonthsPerPage], 2);
    }

    std::string refusedLines;
    {
        ModalScript script({OnFormatDialog([&](HWND dialog) {
            SendMessageW(GetDlgItem(dialog, IDC_EF_LANDSCAPE), BM_CLICK, 0, 0);
            TypeInto(dialog, IDC_EF_MONTHS, "3");
            TypeInto(dialog, IDC_EF_LINES, "999");
            refusedLines = fw::GetWindowTextSjis(GetDlgItem(dialog, IDC_EF_LINES));
            fw::SetWindowTextSjis(GetDlgItem(dialog, IDC_EF_TITLE), "R8 annual");
            PressButton(dialog, IDC_EF_CLOSE);
        })});
        SendCommand(view_->hwnd(), ID_EVENT_ANNUAL_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const EventPrintFormatRec& after = view_->AnnualFormat();
    EXPECT_EQ(after.values[kFormatMonthsPerPage], 3);
    EXPECT_EQ(after.values[kFormatOrientation], 1);
    EXPECT_EQ(after.values[kFormatHeight], 210);
    EXPECT_EQ(after.values[kFormatWidth], 297);
    EXPECT_EQ(refusedLines, std::to_string(after.values[kFormatLines]));
    EXPECT_EQ(after.title, "R8 annual");
    EventPrintFormatRec read = DefaultEventFormat(true, {"x", -1});
    ASSERT_EQ(ReadEventPrintFormat(folder_.string(), "KVRPRNEY", read, true), 0);
    for (int i = 0; i <= kFormatStartMonth; ++i)
        EXPECT_EQ(read.values[i], after.values[i]) << "field " << i;
    EXPECT_EQ(read.title, after.title);
}

// The printer gone while the dialog is open: 終 了 says so and the dialog
// stays; closed then by its close box, the edits and the month range that
// 終 了 handed over are the record's and the file's, not memory's alone.
TEST_F(EventScreen, TheFormatDialogsEndWithoutAPrinterStaysAndItsCloseBoxWritesTheEdits) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NE(Open(), nullptr);
    const fs::path file = folder_ / "KVRPRNEY.DAT";
    fs::remove(file);
    std::unique_ptr<DefaultPrinterRemoved> removed;
    bool stayed = false;
    {
        ModalScript script(
            {OnFormatDialog([&](HWND dialog) {
                 TypeInto(dialog, IDC_EF_MONTHS, "2");
                 TypeInto(dialog, IDC_EF_END, "9");
                 removed = std::make_unique<DefaultPrinterRemoved>();
                 PressButton(dialog, IDC_EF_CLOSE);
             }),
             PressInBoxSaying("プリンタドライバが見つかりませんでした。", IDOK), [&] {
                 // Once the message has gone, the dialog is still there.
                 HWND dialog = FindDialog("書式");
                 if (FindBoxSaying("プリンタドライバが見つかりませんでした。") != nullptr)
                     return false;
                 stayed = dialog != nullptr;
                 if (stayed) PostMessageW(dialog, WM_CLOSE, 0, 0);
                 return true;
             }});
        SendCommand(view_->hwnd(), ID_EVENT_ANNUAL_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_NE(removed, nullptr);
    if (!removed->Gone()) GTEST_SKIP() << "a printer is still found";
    removed.reset();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(view_->AnnualFormat().values[kFormatMonthsPerPage], 2);
    EXPECT_EQ(view_->AnnualFormat().values[kFormatEndMonth], 9);
    EventPrintFormatRec written = DefaultEventFormat(true, {"x", -1});
    ASSERT_EQ(ReadEventPrintFormat(folder_.string(), "KVRPRNEY", written, true), 0);
    EXPECT_EQ(written.values[kFormatMonthsPerPage], 2);
}

TEST_F(EventScreen, TheFormatDialogsPrintRefusesTheDefaultsMonthsPerPage) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    ASSERT_NE(Open(), nullptr);
    SeenBox refusal;
    {
        ModalScript script({OnFormatDialog([](HWND dialog) { PressButton(dialog, IDC_EF_PRINT); }),
                            AnswerBox("書 式", IDOK, &refusal),
                            OnFormatDialog([](HWND dialog) { PressButton(dialog, IDCANCEL); })});
        SendCommand(view_->hwnd(), ID_EVENT_ANNUAL_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(refusal.text, "Ｍａｘ数を越えています。");
    EXPECT_TRUE(PdfFiles().empty());
}

TEST_F(EventScreen, TheFormatDialogsPrintGivesTheCountedPages) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    WriteAnnualFormat(folder_);
    ASSERT_NE(Open(), nullptr);
    SeenBox question;
    {
        ModalScript script({OnFormatDialog([](HWND dialog) { PressButton(dialog, IDC_EF_PRINT); }),
                            AnswerBox("行事情報設定", IDYES, &question),
                            OnFormatDialog([](HWND dialog) { PressButton(dialog, IDCANCEL); })});
        SendCommand(view_->hwnd(), ID_EVENT_ANNUAL_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 12);
    const std::string first = Packed(PdfText(pdf, 1));
    EXPECT_NE(first.find(Utf8("始業式")), std::string::npos) << first;
    SettleQueue();
    RemovePdfs();
}

TEST_F(EventScreen, TheMonthlyFormatHidesTheAnnualFieldsAndHasOneEventADay) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NE(Open(), nullptr);
    bool headingShown = true, monthPickShown = false, monthsShown = true;
    LRESULT oneADay = BST_UNCHECKED;
    {
        ModalScript script({OnFormatDialog([&](HWND dialog) {
            headingShown = IsWindowVisible(GetDlgItem(dialog, IDC_EF_HEADING_FONT)) != FALSE;
            monthPickShown = IsWindowVisible(GetDlgItem(dialog, IDC_EF_MONTH_PICK)) != FALSE;
            monthsShown = IsWindowVisible(GetDlgItem(dialog, IDC_EF_MONTHS)) != FALSE;
            oneADay = SendMessageW(GetDlgItem(dialog, IDC_EF_PER_DAY_1), BM_GETCHECK, 0, 0);
            PressButton(dialog, IDCANCEL);
        })});
        SendCommand(view_->hwnd(), ID_EVENT_MONTHLY_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_FALSE(headingShown);
    EXPECT_TRUE(monthPickShown);
    EXPECT_FALSE(monthsShown);
    EXPECT_EQ(oneADay, BST_CHECKED);
    // The monthly list's one event a day stays after the close box.
    EXPECT_EQ(view_->MonthlyFormat().values[kFormatEventsPerDay], 1);
}

}  // namespace
}  // namespace kvr::uitest
