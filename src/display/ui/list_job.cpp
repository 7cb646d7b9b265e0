/*
 * Carries a list through one print job: BeginJob creates the printer context, blocks the other
 * windows, starts the document and sets the list metrics, and the list functions then draw through
 * Text and NewPage. EndJob finishes or aborts the document and undoes the blocking. It must follow
 * a failed begin too, because BeginJob can return 0 with windows already blocked. The stop button
 * reaches both ends through g_printAborted.
 */
#include "display/ui/list_job.h"

#include "app/show_message.h"
#include "data/settings.h"
#include "display/printer_units.h"
#include "display/ui/print_abort_dlg.h"
#include "display/ui/printer_list_font.h"
#include "framework/dc_ops.h"
#include "framework/dc_text.h"
#include "framework/printer.h"
#include "framework/window_ops.h"

namespace kvr::display {

// In tenths of a millimetre this is 210 by 297 mm, the A4 size.
int g_customPaperWidth = 2100;
int g_customPaperLength = 2970;

namespace {

constexpr int kMsgPrinterUnavailable = 106;
constexpr int kMsgPrintStopped = 109;

}  // namespace

// The job is aborted while its context still exists. Blocked windows are given back by EndJob, not
// here.
ListJob::~ListJob() {
    job_.Abort();
    ReleaseContext();
}

bool ListJob::Text(int x, int y, std::string_view sjis) {
    if (dc_ == nullptr || !job_.PageOpen()) return false;
    return fw::TextOutSjis(dc_, x, y, sjis);
}

bool ListJob::NewPage() {
    if (!job_.PageOpen()) return false;
    // The abort procedure is asked at every page end, as a spooler asks it:
    // a stopped job sends no further page.
    if (!PrintAbortProc(dc_, 0)) {
        job_.Abort();
        return false;
    }
    // The flag is read again because a stop may arrive while the page is ending; no new page is
    // then started.
    if (!job_.EndPage() || g_printAborted != 0) return false;
    if (!job_.StartPage()) return false;
    // A page starts with the context's defaults. The font stays the job's
    // across its pages, which no scoped selection spans.
    if (font_ != nullptr) SelectObject(dc_, font_);
    return true;
}

bool ListJob::SelectListFont() {
    font_ = MakeListFont(dc_);
    if (font_ == nullptr) return false;
    oldFont_ = SelectObject(dc_, font_);
    return true;
}

// The context and its font live from the job's begin to its end, across
// calls, so they are given back here rather than by scoped owners.
void ListJob::ReleaseContext() {
    if (dc_ != nullptr) {
        // A font still selected in a context cannot be deleted, so the old one goes back first.
        if (oldFont_ != nullptr) SelectObject(dc_, oldFont_);
        DeleteDC(dc_);
    }
    if (font_ != nullptr) DeleteObject(font_);
    dc_ = nullptr;
    font_ = nullptr;
    oldFont_ = nullptr;
    job_.Attach(nullptr);
}

int BeginJob(ListJob& job, HWND owner, int orientation, int paperKind, bool withDialog) {
    fw::Printer& printer = fw::ApplicationPrinter();
    fw::PaperChoice choice;
    choice.orientation =
        static_cast<short>(orientation == 1 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE);
    choice.paperSize = static_cast<short>(PaperCodeForKind(paperKind));
    choice.paperWidth = static_cast<short>(g_customPaperWidth);
    choice.paperLength = static_cast<short>(g_customPaperLength);
    HDC dc = printer.EnsureDefaults() ? printer.CreateDc(choice) : nullptr;
    // Nothing has been blocked or disabled yet, so this failure leaves no window to give back.
    if (dc == nullptr) {
        app::ShowMessage(kMsgPrinterUnavailable);
        return 0;
    }
    job.dc_ = dc;
    job.job_.Attach(dc);
    job.failed_ = false;

    // An owner that was already disabled is not marked, so EndJob leaves it disabled.
    if (owner != nullptr && fw::WindowRef(owner).IsEnabled()) {
        fw::WindowRef(owner).Enable(false);
        job.ownerDisabled_ = true;
    }
    // Cleared before the document starts, or an earlier stop would end this job at once.
    g_printAborted = 0;
    if (withDialog && g_printAbortDlg == nullptr) {
        auto* dialog = new PrintAbortDlg();
        if (dialog->Create()) {
            g_printAbortDlg = dialog;
        } else {
            delete dialog;
        }
    }
    // The dialog is created first so that its window can be handed to the gate. If creation
    // failed, the job runs without it.
    BlockOtherWindows();
    job.blocked_ = true;

    const char* name =
        g_schoolKind == kJuniorHighEdition ? "Kavelo中学校 Ver.17" : "Kavelo高等学校 Ver.10";
    TEXTMETRICW metrics{};
    // The font is selected after the page starts, since a new page resets the context. A failure
    // along the chain leaves the metrics at zero.
    const bool started = job.job_.Start(name, PrintAbortProc) && job.job_.StartPage() &&
                         job.SelectListFont() && fw::ReadTextMetrics(dc, metrics);
    const int pageHeight = fw::DcOps(dc).DeviceCaps(PHYSICALHEIGHT);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    if (!started || pageHeight <= 0 || lineHeight <= 0) {
        job.failed_ = true;
        app::ShowMessage(kMsgPrinterUnavailable);
        return 0;
    }
    g_listCharWidth = metrics.tmAveCharWidth;
    g_listLineHeight = lineHeight;
    // Two lines are held back: a height of 6600 with lines of 100 gives 66 - 2 = 64. The check
    // above rules out a division by zero.
    g_listLinesPerPage = pageHeight / lineHeight - 2;
    ResetListOutput();
    return 1;
}

void EndJob(ListJob& job, HWND owner, bool withDialog) {
    if (job.dc_ != nullptr) {
        // Waiting messages are handled once more, so a late press of the stop button still aborts
        // the document.
        if (job.job_.DocumentOpen()) PrintAbortProc(job.dc_, 0);
        if (g_printAborted != 0 || job.failed_) {
            job.job_.Abort();
        } else if (job.job_.DocumentOpen() && !job.job_.End()) {
            // The spooler refused the document: no list was printed.
            app::ShowMessage(kMsgPrinterUnavailable);
        }
    }
    if (job.blocked_) UnblockOtherWindows();
    job.blocked_ = false;
    if (job.ownerDisabled_ && owner != nullptr) fw::WindowRef(owner).Enable(true);
    job.ownerDisabled_ = false;
    // Must be read before the flag is cleared below.
    if (g_printAborted == 1) app::ShowMessage(kMsgPrintStopped);
    if (withDialog && g_printAbortDlg != nullptr) {
        g_printAbortDlg->DestroyWindow();
        delete g_printAbortDlg;
        g_printAbortDlg = nullptr;
    }
    g_printAborted = 0;
    job.ReleaseContext();
}

int BeginListOutput(ListJob& job, HWND owner, int orientation, int paperKind) {
    return BeginJob(job, owner, orientation, paperKind, true);
}

int BeginListOutputNoAbortDlg(ListJob& job, HWND owner, int orientation, int paperKind) {
    return BeginJob(job, owner, orientation, paperKind, false);
}

// Pair this with BeginListOutput: the other end function would leave the abort dialog open.
void EndListOutput(ListJob& job, HWND owner) {
    EndJob(job, owner, true);
}

void EndListOutputNoAbortDlg(ListJob& job, HWND owner) {
    EndJob(job, owner, false);
}

}  // namespace kvr::display
