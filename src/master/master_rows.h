// What the master-data list shows for screens 202-209: its columns and, row
// by row, the cell texts with the table position each row stands for.
#pragma once

#include <string>
#include <vector>

namespace kvr {

struct MasterColumn {
    std::string heading;
    int width;
};

struct MasterRow {
    int record;  // 1-based position in the kind's table
    std::vector<std::string> cells;
};

std::vector<MasterColumn> MasterColumns(int screenType);

// One row per record that has a name entry (202, 204-208; at most 999), or
// per subject-table row (209). Rows carry their record, so a kind whose table
// holds a record without a name still edits and deletes the right one.
std::vector<MasterRow> MasterRows(int screenType);

// Teachers with display order 0 get the next tens after the highest number
// seen so far, in table order. The table is not marked modified.
void NumberTeacherDisplayOrders();

// The 科目属性 text of a subject-attribute value.
std::string SubjectConditionText(int condition);

// Column of 増減数 on 209 in week mode 3, else -1.
int ExtraHoursColumn();

}  // namespace kvr
