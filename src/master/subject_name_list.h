// 科目名称 (screen 101): the subject names as rows of the master-data list,
// what editing, adding, deleting and sorting them does, and the printed list.
// Records are 1-based positions in the subject-name table.
#pragma once

#include <string_view>
#include <vector>

#include "master/master_cell_edit.h"
#include "master/master_rows.h"

namespace kvr {

class ListDevice;

std::vector<MasterColumn> SubjectNameColumns();
// One row per name but the none name, in table order; at most 999.
std::vector<MasterRow> SubjectNameRows();

// 0-based index of the first subject row built from the name, -1 when none.
int FindSubjectOfName(const char* code);

// Every cell opens the edit box; outside the whole year none does (the
// refusal is shown).
CellAction SubjectNameCellAction(int record);
// A typed name, abbreviation or number of teachers; a refusal is shown.
bool StoreSubjectNameCell(int record, int column, std::string_view text);
// A new subject name from the text typed into the new row.
bool CreateSubjectNameRecord(std::string_view text);
// After the span check, the none-name refusal and the question: the name
// and every subject built from it go. True when it went.
bool DeleteSubjectNameRecord(int record);

// The printed list: its pages and page p (from 1); 1 printed, 0 not.
int SubjectNamePageCount(int rowsPerPage);
int PrintSubjectNameTablePage(ListDevice& device, int page);

}  // namespace kvr
