// One document on a printer device context: its start with an abort
// procedure, its pages and its end. Only what was begun is ended.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

class PrintJob {
  public:
    explicit PrintJob(HDC dc = nullptr) : dc_(dc) {}
    ~PrintJob() { End(); }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void Attach(HDC dc) { dc_ = dc; }
    HDC dc() const { return dc_; }

    // Installs the abort procedure (when given) and starts the document.
    bool Start(std::string_view documentName, ABORTPROC abortProc);
    bool StartPage();
    bool EndPage();
    // Ends the open page and the document; a stopped document is aborted.
    // False when the printer or its spooler refused the page or the end
    // (nothing printed), or when no document was open.
    bool End();
    // Ends the document without its remaining output.
    void Abort();

    bool DocumentOpen() const { return documentOpen_; }
    bool PageOpen() const { return pageOpen_; }

  private:
    HDC dc_;
    bool documentOpen_ = false;
    bool pageOpen_ = false;
};

}  // namespace kvr::fw
