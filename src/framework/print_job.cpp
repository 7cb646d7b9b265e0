/*
 * Keeps a document flag and a page flag in step with the spooler, so calls out of order return
 * false instead of reaching the device. A page needs an open document. End closes both, and the
 * context itself stays the caller's.
 */
#include "framework/print_job.h"

#include <string>

#include "framework/sjis_text.h"

namespace kvr::fw {

bool PrintJob::Start(std::string_view documentName, ABORTPROC abortProc) {
    if (dc_ == nullptr || documentOpen_) return false;
    if (abortProc != nullptr) SetAbortProc(dc_, abortProc);
    const std::wstring name = ToWide(documentName);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    if (StartDocW(dc_, &info) <= 0) return false;
    documentOpen_ = true;
    return true;
}

bool PrintJob::StartPage() {
    if (!documentOpen_ || pageOpen_) return false;
    if (::StartPage(dc_) <= 0) return false;
    pageOpen_ = true;
    return true;
}

bool PrintJob::EndPage() {
    if (!pageOpen_) return false;
    // Cleared before the call, so a page the printer refused is not ended a second time by End.
    pageOpen_ = false;
    return ::EndPage(dc_) > 0;
}

bool PrintJob::End() {
    const bool pageEnded = !pageOpen_ || EndPage();
    if (!documentOpen_) return false;
    documentOpen_ = false;
    if (pageEnded && EndDoc(dc_) > 0) return true;
    AbortDoc(dc_);
    return false;
}

void PrintJob::Abort() {
    if (documentOpen_) AbortDoc(dc_);
    documentOpen_ = false;
    pageOpen_ = false;
}

}  // namespace kvr::fw
