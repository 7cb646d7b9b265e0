// The school calendar's commands of the application object.
#pragma once

namespace kvr::calendar_ui {

// 学期設定.
void RegisterCalendarCommands();

}  // namespace kvr::calendar_ui
