// The reader of the grouped files (special subjects, and the high-school
// courses, students and elective groups): a head line, then as many member lines as the head
// counts. A head that comes early ends the block before it with the members read; the end of the
// file ends the last block likewise.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/file_image.h"
#include "data/fixed_line.h"
#include "data/table_view.h"

namespace kvr {

// isHead: the line starts a block. isSkipped: a head whose block is not
// loaded (its member lines are passed over as lines that start nothing).
// parseHead and parseMember fill a row; members(row) is the head's member
// count field. A member line must begin with its head's kind letter; other
// lines inside a block are passed over. 0, or -1 when the table filled up (the rows read stay).
// shortHeads, when given, gets the rows of the heads whose block ended with
// fewer members than the head counted (the head then counts those read).
template <class Rec, class IsHead, class IsSkipped, class ParseHead, class ParseMember,
          class Members>
int ReadBlockLines(FileImage& image, const TableView<Rec>& t, IsHead isHead, IsSkipped isSkipped,
                   ParseHead parseHead, ParseMember parseMember, Members members,
                   std::vector<int>* shortHeads = nullptr) {
    char line[kImageLineWidth];
    bool pending = false;  // the line in the buffer is still to be tested as a head
    while (pending || image.NextLine(line, kImageLineWidth) != nullptr) {
        pending = false;
        const std::string_view text(line, kImageLineWidth);
        if (!isHead(text) || isSkipped(text)) continue;
        if (t.rows == nullptr || t.count >= t.capacity) return -1;
        const int head = ++t.count;
        parseHead(&t.At(head), text);
        const int expected = std::max(members(t.At(head)), 0);
        int read = 0;
        while (read < expected && image.NextLine(line, kImageLineWidth) != nullptr) {
            const std::string_view member(line, kImageLineWidth);
            if (IsBlankImageLine(member)) continue;
            if (isHead(member)) {
                pending = true;
                break;
            }
            // A member is its kind's continuation row; any other line would
            // be dropped by the writer and leave the head counting a member
            // it no longer has.
            if (member[0] != t.At(head).code[0]) continue;
            if (t.count >= t.capacity) {
                members(t.At(head)) = read;
                return -1;
            }
            parseMember(&t.At(++t.count), member);
            ++read;
        }
        if (read < expected && shortHeads != nullptr) shortHeads->push_back(head);
        members(t.At(head)) = read;
    }
    return 0;
}

}  // namespace kvr
