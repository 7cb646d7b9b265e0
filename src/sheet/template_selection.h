// The selection file "KVRPRN-SEL-<n>.DAT" of a sheet kind's template group:
// the file name of the template last chosen for it.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// 0 with *name; 1 the kind is not accepted, 2 no selection file (558 has
// none), 3 an empty file, 4 a read error. The kind is mapped for the
// Prinalto mode (g_prinaltoMode) first.
int ReadSelectedTemplateName(std::string_view folder, int sheetKind, std::string* name);
// 0 written; 1 an empty or over-long name or a kind not accepted; 2 the
// file cannot be created, 3 a write error, 4 a close or commit error. The
// previous selection file stays until the new one is complete.
int WriteSelectedTemplateName(std::string_view folder, std::string_view name, int sheetKind);

// The template a sheet screen opens with, without ".DAT": the one the
// selection file names when that file exists in the folder, else the
// group's standard template ("" for a kind without a group).
std::string ChooseSheetTemplate(std::string_view folder, int sheetKind);

}  // namespace kvr
