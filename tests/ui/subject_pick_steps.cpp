/*
 * Drives the modal subject picker for tests that add a member to a special subject. PickSubjectRow
 * makes a script step that clicks a row and registers it, and AddFirstMember opens the detail
 * screen, finds a free subject and runs that step. The script has to be in place before the
 * command that opens the picker.
 */
#include "subject_pick_steps.h"

#include <algorithm>
#include <vector>

#include "app/child_frame.h"
#include "app_rules/list_table.h"
#include "base/screen_types.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "framework/message_pump.h"
#include "framework/window.h"
#include "master/member_pick.h"
#include "master/subject_pick_rows.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/special_subject_detail_view.h"
#include "master_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {

ModalScript::Step PickSubjectRow(const char* caption, int pick) {
    // The caption is captured as a pointer, so its text must live until the step has run, as a
    // literal does.
    return [caption, pick] {
        HWND shown = FindDialog(caption);
        if (shown == nullptr) return false;
        auto* picker = dynamic_cast<master_ui::CPickSubjectDlg*>(fw::Window::FromHandle(shown));
        if (picker == nullptr) return false;
        CListTable& t = picker->Table();
        // Scrolls the picked row into view without passing the end. With 40 rows, 10 visible and
        // pick 35, firstRow is min(35, 30) = 30, and the click goes to the sixth row shown.
        t.firstRow = std::min(pick, std::max(t.rowCount - t.visibleRows, 0));
        Click(shown, t.left + 4, t.top + 2 * t.lineHeight + (pick - t.firstRow) * t.lineHeight + 2);
        // Button 415 registers the row and leaves the picker open, so 108 is pressed to close it.
        ClickButton(GetDlgItem(shown, 415));
        ClickButton(GetDlgItem(shown, 108));
        return true;
    };
}

bool AddFirstMember(app::CMainFrame& frame, int head) {
    // The detail screen reads its head from this global, so it is set before the command is sent.
    g_specialSubjectRow = head;
    SendMessageW(frame.hwnd(), WM_COMMAND, MAKEWPARAM(SCREEN_SPECIAL_SUBJECT_DETAIL, 0), 0);
    DrainMessages();
    auto* screen = dynamic_cast<app::CChildFrame*>(frame.ActiveChild());
    auto* detail = screen != nullptr
                       ? dynamic_cast<master_ui::CSpecialSubjectDetailView*>(screen->View())
                       : nullptr;
    if (detail == nullptr) return false;
    const int members = g_specialSubjects[head - 1].memberCount;
    // Looks for the first offered subject that is not yet a member. If there is none, the function
    // returns false without opening the picker.
    int pick = -1;
    const std::vector<int> offered = CollectSubjectPickRecords(kPickSubjects, 0, false);
    for (std::size_t n = 0; pick < 0 && n < offered.size(); ++n) {
        if (!SpecialSubjectHasMember(head, g_subjects[offered[n] - 1].code))
            pick = static_cast<int>(n);
    }
    if (pick < 0) return false;
    ModalScript script({PickSubjectRow("特別科目設定", pick)});
    SendCommand(detail->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    // Success means that the script ran to its end and the head gained exactly one member.
    return script.Finished() && g_specialSubjects[head - 1].memberCount == members + 1;
}

}  // namespace kvr::uitest
