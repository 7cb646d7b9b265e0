/*
 * Binds screen kinds to the code that makes their views. Each row of the constant table pairs a
 * kind with a function stamped out from one template for the row's view class, and registration
 * hands these pairs to RegisterScreenView without making a view. A view comes into being when its
 * function is called, and the kind given to that call reaches the constructor if the class accepts
 * an int. Several kinds can therefore share a class, as the master lists and display sheets do.
 * One overload registers the whole table, the other just the rows whose kinds the caller names.
 */
#include "app/screen_views.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "app/screen_opener.h"
#include "app/screen_view.h"
#include "base/screen_types.h"
#include "calendar/ui/actual_input_view.h"
#include "calendar/ui/curriculum_view.h"
#include "calendar/ui/event_view.h"
#include "calendar/ui/term_results_view.h"
#include "calendar/ui/unit_input_view.h"
#include "construction/ui/assign_board_view.h"
#include "construction/ui/creation_conditions_view.h"
#include "construction/ui/creation_console_view.h"
#include "construction/ui/hours_calc_view.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/partial_confirm_view.h"
#include "construction/ui/piece_check_view.h"
#include "construction/ui/piece_order_view.h"
#include "construction/ui/subject_pairs_view.h"
#include "construction/ui/swap_board_view.h"
#include "display/ui/display_sheet_view.h"
#include "display/ui/entity_sheet_view.h"
#include "exam/ui/exam_view.h"
#include "exam/ui/supervision_view.h"
#include "master/ui/course_detail_view.h"
#include "master/ui/elective_group_detail_view.h"
#include "master/ui/master_list_view.h"
#include "master/ui/other_names_view.h"
#include "master/ui/piece_counts_view.h"
#include "master/ui/piece_detail_view.h"
#include "master/ui/piece_pairs_view.h"
#include "master/ui/school_info_view.h"
#include "master/ui/selection_list_view.h"
#include "master/ui/special_subject_detail_view.h"
#include "master/ui/student_subjects_view.h"

namespace kvr::app {

namespace {

using MakeView = std::unique_ptr<CScreenView> (*)(int kind);

// A view that serves several kinds is told which one it shows.
template <class View>
std::unique_ptr<CScreenView> Make(int kind) {
    // Decided per class at compile time: the branch not taken is not instantiated, so a view
    // without an int constructor still compiles. The test also accepts an explicit constructor,
    // and one whose parameter an int converts to, so a constructor added for some other number
    // would be handed the kind. In the second branch the kind is dropped and the view needs a
    // default constructor.
    if constexpr (std::is_constructible_v<View, int>)
        return std::make_unique<View>(kind);
    else
        return std::make_unique<View>();
}

// A row holds a plain function pointer rather than a std::function, which lets the table be
// constexpr and exist before any start-up code runs. Make<View> returns the view already converted
// to a CScreenView pointer, so a class listed in the table must derive publicly from CScreenView.
struct ViewOfKind {
    int kind;
    // Ownership of the new view passes to the caller with the returned pointer.
    MakeView make;
};

using master_ui::CMasterListView;

// clang-format off
constexpr ViewOfKind kViews[] = {
    {SCREEN_SUBJECT_NAMES, Make<CMasterListView>},
    {SCREEN_OTHER_NAMES, Make<master_ui::COtherNamesView>},
    {SCREEN_SCHOOL_INFO, Make<master_ui::CSchoolInfoView>},
    {SCREEN_SUBJECT_AREA_INFO, Make<CMasterListView>},
    {SCREEN_DUTY_INFO, Make<CMasterListView>},
    {SCREEN_MEETING_INFO, Make<CMasterListView>},
    {SCREEN_GRADE_INFO, Make<CMasterListView>},
    {SCREEN_CLASS_INFO, Make<CMasterListView>},
    {SCREEN_ROOM_INFO, Make<CMasterListView>},
    {SCREEN_TEACHER_INFO, Make<CMasterListView>},
    {SCREEN_REGULAR_SUBJECT_INFO, Make<CMasterListView>},
    {SCREEN_SPECIAL_SUBJECTS, Make<CMasterListView>},
    {SCREEN_PIECES_BY_TEACHER, Make<master_ui::CPieceCountsView>},
    {SCREEN_PIECES_BY_CLASS, Make<master_ui::CPieceCountsView>},
    {SCREEN_PIECES_BY_ROOM, Make<master_ui::CPieceCountsView>},
    {SCREEN_PIECE_PAIR_ATTRIBUTES, Make<master_ui::CPiecePairsView>},
    {SCREEN_SPECIAL_SUBJECT_DETAIL, Make<master_ui::CSpecialSubjectDetailView>},
    {SCREEN_PIECES_BY_TEACHER_DETAIL, Make<master_ui::CPieceDetailView>},
    {SCREEN_PIECES_BY_CLASS_DETAIL, Make<master_ui::CPieceDetailView>},
    {SCREEN_PIECES_BY_ROOM_DETAIL, Make<master_ui::CPieceDetailView>},
    {SCREEN_PIECE_CHECK, Make<ui::PieceCheckView>},
    {SCREEN_SUBJECT_PAIR_CONDITIONS, Make<ui::SubjectPairsView>},
    {SCREEN_CREATION_CONDITIONS, Make<ui::CreationConditionsView>},
    {SCREEN_PIECE_ORDER, Make<ui::PieceOrderView>},
    {SCREEN_TIMETABLE_CREATION, Make<ui::CreationConsoleView>},
    {SCREEN_HOURS_CALC, Make<ui::HoursCalcView>},
    {SCREEN_ASSIGN, Make<ui::AssignBoardView>},
    {SCREEN_PARTIAL_CONFIRM, Make<ui::PartialConfirmView>},
    {SCREEN_SWAP_BOARD, Make<ui::SwapBoardView>},
    {SCREEN_MANUAL, Make<ui::ManualBoardView>},
    {SCREEN_COURSE_INFO, Make<CMasterListView>},
    {SCREEN_STUDENT_INFO, Make<CMasterListView>},
    {SCREEN_ELECTIVE_GROUP_INFO, Make<CMasterListView>},
    {SCREEN_COURSE_DETAIL, Make<master_ui::CCourseDetailView>},
    {SCREEN_STUDENT_SUBJECTS, Make<master_ui::CStudentSubjectsView>},
    {SCREEN_ELECTIVE_GROUP_DETAIL, Make<master_ui::CElectiveGroupDetailView>},
    {SCREEN_SELECTION_LIST, Make<master_ui::CSelectionListView>},
    {SCREEN_EVENT_INFO, Make<calendar_ui::CEventView>},
    {SCREEN_SUPERVISION_SEARCH, Make<exam_ui::CSupervisionView>},
    {SCREEN_EXAM_TIMETABLE, Make<exam_ui::CExamView>},
    {SCREEN_UNIT_INPUT, Make<calendar_ui::CUnitInputView>},
    {SCREEN_CURRICULUM, Make<calendar_ui::CCurriculumView>},
    {SCREEN_CURRICULUM_ACTUAL, Make<calendar_ui::CCurriculumView>},
    {SCREEN_ACTUAL_INPUT, Make<calendar_ui::CActualInputView>},
    {SCREEN_TERM_ACTUAL, Make<calendar_ui::CTermResultsView>},
    {SCREEN_ALL_CLASSES_TIMETABLE, Make<display::DisplaySheetView>},
    {SCREEN_ALL_TEACHERS_TIMETABLE, Make<display::DisplaySheetView>},
    {SCREEN_ALL_ROOMS_TIMETABLE, Make<display::DisplaySheetView>},
    {SCREEN_ALL_STUDENTS_TIMETABLE, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_CLASSES_H, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_CLASSES_V, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_TEACHERS_H, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_TEACHERS_V, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_ROOMS_H, Make<display::DisplaySheetView>},
    {SCREEN_PRINALTO_ALL_ROOMS_V, Make<display::DisplaySheetView>},
    {SCREEN_COMPARE_ALL_CLASSES, Make<display::DisplaySheetView>},
    {SCREEN_COMPARE_ALL_TEACHERS, Make<display::DisplaySheetView>},
    {SCREEN_COMPARE_ALL_ROOMS, Make<display::DisplaySheetView>},
    {SCREEN_CLASS_TIMETABLE, Make<display::EntitySheetView>},
    {SCREEN_TEACHER_TIMETABLE, Make<display::EntitySheetView>},
    {SCREEN_ROOM_TIMETABLE, Make<display::EntitySheetView>},
    {SCREEN_STUDENT_TIMETABLE, Make<display::EntitySheetView>},
    {SCREEN_PRINALTO_CLASS, Make<display::EntitySheetView>},
    {SCREEN_PRINALTO_TEACHER, Make<display::EntitySheetView>},
    {SCREEN_PRINALTO_ROOM, Make<display::EntitySheetView>},
    {SCREEN_COMPARE_CLASS, Make<display::EntitySheetView>},
    {SCREEN_COMPARE_TEACHER, Make<display::EntitySheetView>},
    {SCREEN_COMPARE_ROOM, Make<display::EntitySheetView>},
};
// clang-format on

}  // namespace

// A new kind gets its view by a row in the table; nothing here changes.
void RegisterScreenViews() {
    for (const ViewOfKind& view : kViews) RegisterScreenView(view.kind, view.make);
}

// Rows are taken in table order, whatever order the caller's list has. For {SCREEN_MANUAL,
// SCREEN_ASSIGN, SCREEN_MANUAL} the loop registers the assign row first, then the manual row once;
// an empty list registers nothing.
void RegisterScreenViews(const std::vector<int>& kinds) {
    for (const ViewOfKind& view : kViews) {
        // The search runs from the table to the list, so a named kind that has no row is passed
        // over without an error.
        if (std::find(kinds.begin(), kinds.end(), view.kind) != kinds.end())
            RegisterScreenView(view.kind, view.make);
    }
}

}  // namespace kvr::app
