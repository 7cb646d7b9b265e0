/*
 * Edits what one sheet cell prints: editor_ holds the lines, borders and change kind, and the
 * dialog shows them and passes changes on. Area() is built anew from the client size and scroll
 * position, so that painting, clicks and the line edit agree on positions. A single edit control
 * stands over the open line, and CloseLine has to store its text before the lines are scrolled,
 * registered or given a new border. While copying_ is set, a click on a line pastes instead of
 * opening it. Registering and resetting both end with IDOK.
 */
#include "layout/ui/print_content_edit_dlg.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "base/help_topics.h"
#include "base/host.h"
#include "base/rule_line.h"
#include "data/span_sync.h"
#include "framework/button_state.h"
#include "framework/buttons.h"
#include "framework/edit_text.h"
#include "framework/keyboard_state.h"
#include "framework/message_line.h"
#include "framework/scroll_bar_control.h"
#include "framework/scroll_request.h"
#include "framework/sjis_text.h"
#include "framework/window_ops.h"
#include "layout/ui/cell_rule_line_dlg.h"
#include "print_content_ids.h"
#include "sheet/print_content_store.h"

namespace kvr::layout_ui {

namespace {

constexpr const char* kPrintContentEditCaption = "Prinalto";
// One button with its gap: 62 pixels of button and 4 pixels of space.
constexpr int kButtonSlot = 66;
constexpr Colour kMarkerInk = 0xFF0000;  // blue

// The radio of each change kind (1 one slot, 2 piece, 3 subject).
int KindButton(int kind) {
    // A kind other than 2 or 3 falls to the single-slot radio.
    return kind == 3 ? IDC_PCE_BY_SUBJECT : kind == 2 ? IDC_PCE_BY_PIECE : IDC_PCE_SINGLE;
}

}  // namespace

CPrintContentEditDlg::CPrintContentEditDlg(const SheetLayoutRec& layout, int gridKind, int entity,
                                           int day, int period)
    : fw::Dialog(IDD_PRINT_CONTENT_EDIT),
      layout_(layout),
      gridKind_(gridKind),
      entity_(entity),
      day_(day),
      period_(period) {}

PrintEditorArea CPrintContentEditDlg::Area() const {
    const RECT client = ClientRect();
    return MakePrintEditorArea(client.right, client.bottom, editor_, firstLine_, firstChar_);
}

bool CPrintContentEditDlg::OnInitDialog() {
    firstLine_ = firstChar_ = 0;
    openLine_ = -1;
    copying_ = false;
    fw::WindowRef(Item(IDC_PCE_LINE_EDIT)).Hide();
    fw::WindowRef(Item(IDC_PCE_LINE_EDIT)).SetFont(app::g_smallFont, false);
    // Open comes before the texts, kinds, buttons and bars, which all read the editor. A nonzero
    // result only warns; the dialog still opens, and PlaceButtons decides whether 登録 is enabled.
    if (editor_.Open(layout_, gridKind_, entity_, day_, period_) != 0)
        CurrentHost().ShowText("制限を越えました。これ以上は変更できません。",
                               kPrintContentEditCaption, MessageIcon::kWarning);
    SetItemText(IDC_PCE_TARGET, editor_.TargetText());
    SetItemText(IDC_PCE_CHANGE, editor_.ChangeText());
    ShowKinds();
    PlaceButtons();
    UpdateBars();
    return true;
}

void CPrintContentEditDlg::ShowKinds() {
    for (int kind = 1; kind <= 3; ++kind) {
        fw::WindowRef button(Item(KindButton(kind)));
        if (editor_.Offers(kind))
            button.Show();
        else
            button.Hide();
        fw::SetButtonChecked(hwnd(), KindButton(kind), editor_.ChangeKind() == kind);
    }
}

void CPrintContentEditDlg::PlaceButtons() {
    std::vector<int> shown;
    if (copying_) {
        shown = {IDC_PCE_COPY_END};
    } else {
        shown = {IDC_PCE_CANCEL, IDC_PCE_COPY};
        if (!editor_.IsNew()) shown.push_back(IDC_PCE_RESET);
        shown.push_back(IDC_PCE_REGISTER);
    }
    // All five are hidden first, so that no button of the previous mode stays on screen.
    for (int id : {IDC_PCE_CANCEL, IDC_PCE_COPY, IDC_PCE_COPY_END, IDC_PCE_RESET, IDC_PCE_REGISTER})
        fw::WindowRef(Item(id)).Hide();
    const RECT client = ClientRect();
    // Buttons run leftwards from the right edge in the order of the list: in a client area 400
    // wide the first covers 332 to 394 and the second 266 to 328.
    int right = client.right - 6;
    for (int id : shown) {
        fw::WindowRef button(Item(id));
        button.Move(right - kButtonSlot + 4, client.bottom - 30, kButtonSlot - 4, 24);
        button.Show();
        right -= kButtonSlot;
    }
    // A new edit at the store's limits cannot be registered.
    fw::WindowRef(Item(IDC_PCE_REGISTER)).Enable(!editor_.Limited() || !editor_.IsNew());
}

void CPrintContentEditDlg::UpdateBars() {
    const PrintEditorArea area = Area();
    // The position is taken back from the area, so that the members and the bars hold the one the
    // lines are laid out with.
    firstLine_ = area.firstLine;
    firstChar_ = area.firstChar;
    fw::WindowRef vertical(Item(IDC_PCE_VSCROLL)), horizontal(Item(IDC_PCE_HSCROLL));
    const int top = PrintEditorArea::kTop;
    const int height = area.shownLines * PrintEditorArea::kLineHeight;
    const int width = area.shownChars * PrintEditorArea::kCharWidth;
    vertical.Move(PrintEditorArea::kLeft + width + 4, top, 16, std::max(16, height));
    horizontal.Move(PrintEditorArea::kLeft, top + height + 4, std::max(16, width), 16);
    // The range ends at the last line and the page is what fits: 10 lines with 4 shown give 0 to 9
    // and a page of 4, so the thumb stops at 6, where the last line is at the bottom.
    fw::ScrollBarControl(Item(IDC_PCE_VSCROLL))
        .SetRangePageAndPosition(0, std::max(0, area.lines - 1), std::max(1, area.shownLines),
                                 firstLine_);
    fw::ScrollBarControl(Item(IDC_PCE_HSCROLL))
        .SetRangePageAndPosition(0, std::max(0, area.chars - 1), std::max(1, area.shownChars),
                                 firstChar_);
}

bool CPrintContentEditDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_smallFont, [&](Canvas& canvas) {
        const PrintEditorArea area = Area();
        const int cw = PrintEditorArea::kCharWidth, lh = PrintEditorArea::kLineHeight;
        const CanvasRect frame{PrintEditorArea::kLeft - 1, PrintEditorArea::kTop - 1,
                               PrintEditorArea::kLeft + area.shownChars * cw + 1,
                               PrintEditorArea::kTop + area.shownLines * lh + 1};
        canvas.FillRect(frame, kWhite);
        DrawRuleLine(canvas, frame.left, frame.top, frame.right, frame.top, kBlack, 1);
        DrawRuleLine(canvas, frame.left, frame.bottom, frame.right, frame.bottom, kBlack, 1);
        DrawRuleLine(canvas, frame.left, frame.top, frame.left, frame.bottom, kBlack, 1);
        DrawRuleLine(canvas, frame.right, frame.top, frame.right, frame.bottom, kBlack, 1);
        const std::vector<std::string>& lines = editor_.Lines();
        for (int i = 0; i < area.shownLines; ++i) {
            const int line = area.firstLine + i;
            // There is no bounds check here: firstLine plus shownLines must stay within the
            // editor's lines.
            const std::string& text = lines[static_cast<std::size_t>(line)];
            // substr throws when its start lies past the end; the min turns a line shorter than
            // the scroll position into an empty piece.
            const std::string shown =
                text.substr(std::min(text.size(), static_cast<std::size_t>(area.firstChar)),
                            static_cast<std::size_t>(area.shownChars));
            canvas.Text(PrintEditorArea::kLeft, PrintEditorArea::kTop + i * lh, shown, kBlack);
        }
        // The inner borders as the edit will print them (dotted as the layout
        // has them), each with its marker.
        for (int pass = 0; pass < 2; ++pass) {
            const bool horizontal = pass == 0;
            for (int b = 0; b < editor_.BorderCount(horizontal); ++b) {
                const CanvasRect marker = area.Marker(horizontal, b);
                // A marker without width has no place on screen, so its border is left out as
                // well.
                if (marker.right <= marker.left) continue;
                const int code = editor_.BorderStyle(horizontal, b);
                // Code 0 follows the layout and is drawn with style 2, the same as code 3; code 2
                // gives style 1, the style of the frame.
                const int style = code == 0 ? 2 : code - 1;
                if (horizontal) {
                    const int y = marker.top + lh / 2;
                    // Code 1 draws no line, but its marker stays so that the border can still be
                    // clicked and changed.
                    if (code != 1)
                        DrawRuleLine(canvas, frame.left, y, frame.right, y, kBlack, style);
                    canvas.Text(marker.left, marker.top, "Ｖ", kMarkerInk);
                } else {
                    const int x = marker.left + cw;
                    if (code != 1)
                        DrawRuleLine(canvas, x, frame.top, x, frame.bottom, kBlack, style);
                    canvas.Text(marker.left, marker.top, "v", kMarkerInk);
                }
            }
        }
    });
    return true;
}

bool CPrintContentEditDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const PrintEditorArea area = Area();
    bool horizontal = false;
    const int border = area.MarkerAt(x, y, editor_.Rows(), editor_.Columns(), &horizontal);
    // Markers are tried before lines, so a click on one never opens the line beneath. While
    // copying they are passed over and the click counts for the line.
    if (border >= 0 && !copying_) {
        OnBorder(horizontal, border);
        return true;
    }
    const int line = area.LineAt(x, y);
    if (line < 0) return false;
    if (copying_) {
        // The text goes in at the first character shown, not at the one clicked, and copying stays
        // on for further clicks until EndCopy.
        editor_.PasteCopySource(line, area.firstChar);
        Invalidate();
        return true;
    }
    // The line open so far is stored first, since the same edit control is about to take the new
    // line's text.
    CloseLine();
    OpenLine(line);
    return true;
}

void CPrintContentEditDlg::OpenLine(int line) {
    const PrintEditorArea area = Area();
    openLine_ = line;
    // Kept for CloseLine: the edit holds the text only from this character on, and StoreLine has
    // to know where that piece begins. Scrolled to 5, it holds the line from index 5.
    openChar_ = area.firstChar;
    const CanvasRect rect = area.LineRect(line);
    fw::WindowRef edit(Item(IDC_PCE_LINE_EDIT));
    const std::string& text = editor_.Lines()[static_cast<std::size_t>(line)];
    // Trailing blanks are dropped from the edit's copy only, so that the caret can reach the end
    // of the real text; the editor's line stays as it is until CloseLine.
    std::string shown = text.substr(std::min(text.size(), static_cast<std::size_t>(openChar_)));
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    edit.SetText(shown);
    edit.Move(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    edit.Show();
    edit.Focus();
}

void CPrintContentEditDlg::CloseLine() {
    // Does nothing without an open line, so callers need not ask first.
    if (openLine_ < 0) return;
    fw::WindowRef edit(Item(IDC_PCE_LINE_EDIT));
    editor_.StoreLine(openLine_, openChar_, edit.GetText());
    edit.Hide();
    openLine_ = -1;
    Invalidate();
}

void CPrintContentEditDlg::OnLineKillFocus() {
    // Tab stores the line and goes on to the next one instead of leaving
    // the lines; a click elsewhere keeps the line open for 複写 and 登録.
    if (openLine_ < 0 || copying_ || !fw::IsKeyHeld(VK_TAB)) return;
    const int stored = openLine_;
    CloseLine();
    // A negative answer means that there is no line to go on to, and none is opened.
    const int next = Area().NextLine(stored);
    if (next >= 0) OpenLine(next);
}

bool CPrintContentEditDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_PCE_LINE_EDIT:
            if (code == EN_KILLFOCUS) OnLineKillFocus();
            return true;
        case IDC_PCE_REGISTER:
            OnRegister();
            return true;
        case IDC_PCE_RESET:
            OnReset();
            return true;
        case IDC_PCE_COPY:
            OnCopy();
            return true;
        case IDC_PCE_COPY_END:
            EndCopy();
            return true;
        case IDC_PCE_CANCEL:
            EndDialog(IDCANCEL);
            return true;
        case IDC_PCE_BY_SUBJECT:
        case IDC_PCE_BY_PIECE:
        case IDC_PCE_SINGLE:
            // Other notifications of the radios are swallowed without touching the change kind.
            if (code == BN_CLICKED) {
                editor_.SetChangeKind(id == IDC_PCE_BY_SUBJECT ? 3
                                      : id == IDC_PCE_BY_PIECE ? 2
                                                               : 1);
                // The checks are set from the editor again, so they show the kind it holds rather
                // than the button clicked.
                ShowKinds();
            }
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void CPrintContentEditDlg::OnRegister() {
    // Without this the text still in the edit control would be missing from what is registered.
    CloseLine();
    if (editor_.Register() != 0) {
        CurrentHost().ShowText(kPrinaltoLimitText, kPrintContentEditCaption, MessageIcon::kWarning);
        // After a refusal the dialog stays open with the edit kept; the buttons are placed again
        // because they depend on the editor's state.
        PlaceButtons();
        return;
    }
    EndDialog(IDOK);
}

void CPrintContentEditDlg::OnReset() {
    CloseLine();
    // Declining returns to the editor with the open line already stored and closed.
    if (!CurrentHost().AskYesNo("標準のコマ表示に戻します、よろしいですか。",
                                kPrintContentEditCaption))
        return;
    editor_.Reset();
    // Ends like a registration, so the caller cannot tell the two apart by the dialog result.
    EndDialog(IDOK);
}

void CPrintContentEditDlg::OnCopy() {
    if (openLine_ < 0) {
        CurrentHost().ShowText("複写元を選択してください。", kPrintContentEditCaption,
                               MessageIcon::kInformation);
        return;
    }
    fw::EditText edit(Item(IDC_PCE_LINE_EDIT));
    const std::wstring text = edit.Text();
    // Text and selection are read while the line is still open, as CloseLine hides the edit and
    // gives up the line.
    const POINT selection = edit.Selection();
    // The selection counts wide characters, so the piece is cut from the wide text and converted
    // to Shift-JIS afterwards. Both ends are kept within the text: a selection of 2 to 5 in 8
    // characters copies 3, and an empty selection copies an empty piece.
    const std::size_t from = std::min(text.size(), static_cast<std::size_t>(selection.x));
    const std::size_t to = std::clamp(static_cast<std::size_t>(selection.y), from, text.size());
    CloseLine();
    editor_.SetCopySource(fw::ToSjis(std::wstring_view(text).substr(from, to - from)));
    // Set only after the source line is closed; from here on a click on a line pastes, and
    // PlaceButtons leaves just the button that ends copying.
    copying_ = true;
    SetItemText(IDC_PCE_COPY_MARK, "複写元:" + editor_.CopySource());
    fw::ShowMessageLine(CopyDestinationPrompt(editor_.CopySource()));
    PlaceButtons();
}

void CPrintContentEditDlg::EndCopy() {
    copying_ = false;
    SetItemText(IDC_PCE_COPY_MARK, "");
    fw::ShowMessageLine("");
    PlaceButtons();
}

void CPrintContentEditDlg::OnBorder(bool horizontal, int border) {
    // The typed text is stored before the picker opens, so cancelling the picker loses only the
    // border choice.
    CloseLine();
    CCellRuleLineDlg dialog(horizontal);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    editor_.SetBorderStyle(horizontal, border, dialog.Style(), dialog.Bulk());
    Invalidate();
}

bool CPrintContentEditDlg::OnVScroll(int code, int position, HWND) {
    Scroll(true, code, position);
    return true;
}

bool CPrintContentEditDlg::OnHScroll(int code, int position, HWND) {
    Scroll(false, code, position);
    return true;
}

void CPrintContentEditDlg::Scroll(bool vertical, int code, int position) {
    // The edit control stands at a fixed place and belongs to the old scroll position, so its line
    // is stored before anything moves.
    CloseLine();
    const PrintEditorArea area = Area();
    const int page = std::max(1, vertical ? area.shownLines : area.shownChars);
    // A reference to the member itself, so the assignment below scrolls the chosen direction.
    // UpdateBars then settles the position against the new area.
    int& first = vertical ? firstLine_ : firstChar_;
    const std::optional<int> moved = fw::ScrollRequestPosition(code, first, page, position);
    // No position means that the request moves nothing.
    if (!moved) return;
    first = *moved;
    UpdateBars();
    Invalidate();
}

bool CPrintContentEditDlg::OnSize(UINT, int, int) {
    // A size message can arrive before the window is attached, when there are no controls to
    // place.
    if (hwnd() == nullptr) return false;
    CloseLine();
    // Scrolling starts over at the top left, as the number of lines and characters that fit may
    // have changed.
    firstLine_ = firstChar_ = 0;
    PlaceButtons();
    UpdateBars();
    Invalidate();
    return false;
}

bool CPrintContentEditDlg::OnGetMinMaxInfo(MINMAXINFO& limits) {
    // Raises the limit to 300 but never lowers a larger one; it applies to the whole window, frame
    // included.
    limits.ptMinTrackSize.x = std::max<LONG>(limits.ptMinTrackSize.x, 300);
    limits.ptMinTrackSize.y = std::max<LONG>(limits.ptMinTrackSize.y, 300);
    return true;
}

void CPrintContentEditDlg::OnOK() {
    // The standard OK command, which Enter can send, registers just as the button does.
    OnRegister();
}

void CPrintContentEditDlg::OnCancel() {
    // The copy prompt stands on a message line outside this dialog's own controls and would remain
    // after closing. Text in an open line is dropped without being stored.
    if (copying_) fw::ShowMessageLine("");
    EndDialog(IDCANCEL);
}

int CPrintContentEditDlg::HelpTopic() const {
    return DialogHelpTopic(HelpDialog::kPrintContentEdit, g_currentScreenType);
}

}  // namespace kvr::layout_ui
