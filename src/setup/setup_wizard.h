// The installer's run: its settings file, its pages one after another, and
// the uninstaller's self-deletion at the end.
#pragma once

namespace kvr::setup {

int RunSetup();

}  // namespace kvr::setup
