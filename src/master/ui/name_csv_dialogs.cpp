/*
 * Asks for the path of a name file to read or write; both dialogs share one set of filters and the
 * default extension, so they offer the same kinds of file.
 */
#include "master/ui/name_csv_dialogs.h"

#include "framework/file_dialog.h"

namespace kvr::master_ui {

namespace {

fw::FileDialogArgs NameFileArgs() {
    fw::FileDialogArgs args;
    args.filters = {{"CSVファイル(*.csv)", "*.csv"}, {"すべて(*.*)", "*.*"}};
    args.defaultExtension = "csv";
    return args;
}

}  // namespace

std::optional<std::string> ChooseNameFileToRead(HWND owner) {
    return fw::ChooseFileToOpen(owner, NameFileArgs());
}

std::optional<std::string> ChooseNameFileToWrite(HWND owner) {
    return fw::ChooseFileToSave(owner, NameFileArgs());
}

}  // namespace kvr::master_ui
