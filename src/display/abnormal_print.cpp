/*
 * Runs the scan first and touches the device only when there are lines to print, so an empty list
 * returns 0 with no header or page. After that the list-output globals carry the line position:
 * the reset must come before the first header, and the final flush sends out the last page.
 */
#include "display/abnormal_print.h"

#include <string>
#include <vector>

#include "construction/abnormal_pieces.h"
#include "display/list_output.h"

namespace kvr {

int PrintAbnormalPieceList(ListDevice& device, int threshold) {
    const std::vector<std::string> lines = AbnormalPrintLines(ScanAbnormalPieces(threshold));
    if (lines.empty()) return 0;
    const std::string heading = AbnormalListHeading();
    const std::string blank(78, ' ');
    ResetListOutput();
    int page = 1;
    if (PrintListPageHeader(device, page, kAbnormalListTitle, heading.c_str(), blank.c_str()) != 0)
        return -1;
    // The position after the first header is kept as the mark of a page holding only its header,
    // which relies on later headers taking as many lines.
    const int headerLines = g_listLineNo;
    for (const std::string& line : lines) {
        // A page breaks before it is full and every page has its header;
        // a separator never starts a page.
        if (g_listLinesPerPage > 0 && g_listLineNo >= g_listLinesPerPage) {
            if (line.empty()) continue;
            FlushListLineNewPage(device);
            if (PrintListPageHeader(device, ++page, kAbnormalListTitle, heading.c_str(),
                                    blank.c_str()) != 0)
                return -1;
        }
        if (line.empty() && g_listLineNo == headerLines) continue;
        if (OutputListLine(line.c_str(), device) == -1) {
            FlushListLineNewPage(device);
            return -1;
        }
    }
    FlushListLineNewPage(device);
    return 0;
}

}  // namespace kvr
