// The test run's PDF printer (its own print server's queue, the default
// printer of the prefix): the PDFs its jobs wrote, read back with the poppler
// tools, which run as the Linux programs they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr::uitest {

// The queue's output folder (a Unix path); empty without a print server.
std::string PdfFolder();
// A Unix path as this process opens it.
std::string Local(const std::string& unixPath);
std::vector<std::string> PdfFiles();
// Unless KVR_KEEP_PDF is set.
void RemovePdfs();
// Runs a Linux shell command line; its output.
std::string RunTool(const std::string& commandLine);
// Once the queue holds no job.
void WaitForIdleQueue(int timeoutMs = 30000);
// The latest job's PDF once all of it is written; empty when none came.
std::string WaitForPdf(int timeoutMs = 30000);
// Before a test ends: the jobs it started have reached their PDFs.
void SettleQueue();
// UTF-8 of Shift-JIS text, as the tools print it.
std::string Utf8(std::string_view sjis);
int PdfPages(const std::string& pdf);
std::string PdfText(const std::string& pdf, int page);

struct Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};
// One page's words with their boxes in points (pdftotext -bbox).
std::vector<Word> PageWords(const std::string& pdf, int page);
const Word* FindWord(const std::vector<Word>& words, const std::string& utf8);

}  // namespace kvr::uitest
