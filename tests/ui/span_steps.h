// The spans a teacher works in: the data set's tables copied into a folder
// of each span with the span list naming them, and a span chosen on the span
// bar.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/main_frame.h"

namespace kvr::uitest {

// Every file directly in the data set's folder copied into a folder of each
// span (named by its dates, "04010930"), and the span list (kvrkik00.dat)
// written with the lines given.
void CopyDataSetIntoSpans(const std::string& dataSet, const std::vector<std::string>& spans,
                          const std::string& spanList);

// The tab (0 the whole year's) of the frame's span bar, which shows tabs
// tabs, clicked and its question answered Yes: the question, empty when
// none was asked.
std::string ClickSpanTab(app::CMainFrame& frame, int tab, std::size_t tabs);

}  // namespace kvr::uitest
