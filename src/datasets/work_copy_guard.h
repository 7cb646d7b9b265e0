// The work copy TEMP9999 holds what the construction screens last handed
// on; every span (the whole year included) has its own, in its own folder.
// When no named timetable of the data set places the pieces as it does,
// it is the only copy of the teacher's work: leaving the program offers to
// save it under a name, and every step that puts another timetable in its
// place (a load, the start-up, a span switch or change, the switch to the
// print sheets) keeps it under a name of its own first.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct SpanNode;

// Whether the current span's work copy places a piece and no named
// timetable of the root or of a span folder places the same pieces in the
// same cells with the same confirmations and blocks. The scores of placed
// pieces follow from the conditions and are not compared, nor lines that
// place nothing when loaded (a piece deleted since, a line cut short).
bool WorkCopyHoldsUnsavedWork();

// Copies the current span's work copy (both weeks) into the folder as a timetable of a
// name no file there has yet: "未保存作業01" to "未保存作業99". The name; ""
// when none is free or a copy failed (nothing half-written is left).
std::string KeepWorkCopyUnderNewName(std::string_view folder);

// What the user is told when the work copy is kept before a step that puts
// another timetable in its place (or lets the next board's closing do so).
struct WorkCopyStep {
    std::string before;   // "時間割「A」を読み込む前に"
    std::string notDone;  // "時間割「A」は読み込まず、": the step is given up
    // The start-up: the work copy may hold an earlier run's work, which no
    // flag of this run tells of.
    bool atStart = false;
    // The span current after the step (a span switch), whose folder the
    // timetable load then lists; null for the current one. The user is told
    // which span to switch to when the work is kept elsewhere.
    const SpanNode* next = nullptr;
};

// The one place every step that puts another timetable over the work copy
// asks first. An open console or board still holding changes hands them on
// to the work copy; when the work copy then holds work no named timetable
// has (handed on in this run, or at the start from an earlier one), it is
// kept under a new name in the current span's folder and the user is told
// which. False when the changes or the copy could not be written (told):
// the step must not go on. Nothing is done in the Prinalto mode or
// read-only, where no work copy is written.
//
// A work copy that could not be kept is kept back: until it is kept under a
// name (tried again before each write over it), a named timetable holds its
// work, or the user answers that it may go, no board is written over it.
bool KeepUnsavedWork(const WorkCopyStep& step);
// Whether the work copy is kept back so.
bool WorkCopyKeptBack();
// A data set opened afresh: its work copy is judged at its own start.
void ForgetKeptBackWorkCopy();
// Asked before a board is written over a work copy kept back, once the keep
// was tried again and failed.
inline constexpr char kKeptBackQuestion[] =
    "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更があります。\r\n"
    "別の名前で保存できなかったため、書き換えるとこの変更は失われます。\r\n"
    "TEMP9999 を書き換えてよろしいですか。\r\n"
    "（いいえの場合は TEMP9999 をそのまま残し、画面の時間割は書き込みません。"
    "時間割保存で名前を付けて保存できます。）";

// Before a switch of the span: the board as it stands becomes the current
// span's work copy, for the switch back to show it as it was left. False,
// and told, when it could not be written (the switch must not go on);
// held writes, told of, keep the work copy as it is; nothing is written in
// the Prinalto mode or read-only.
bool LeaveSpanBoard();

// After a shared-entry import, which deletes the timetables of the data set
// and keeps the folder as it was in its backup, when the work copy held work
// no named timetable had.
inline constexpr char kUnsavedWorkBackedUpText[] =
    "作業中の時間割 TEMP9999 には、名前を付けて保存していない変更がありました。\r\n"
    "読込で時間割は削除されたため、この変更は読込前のデータのバックアップ "
    "(import_backup フォルダ) に TEMP9999.KVR として残してあります。";

// At the start, before the current span's own work copy is judged: the
// work copy of every other span that holds work no named timetable holds
// (the program ended in that span without the work saved under a name) is
// kept under a new name in the span's folder, and the teacher is told
// which span to switch to. One that cannot be kept stays as it is, told:
// the switch to its span shows it, and the next start tries again. Nothing
// in the Prinalto mode or read-only.
void KeepSpansUnsavedWorkAtStart();

// At exit, with the screens closed: whether to offer saving the work copy
// under a name (this run handed changes on to it that no named timetable
// holds; never in the Prinalto mode, whose board is no work copy, nor
// read-only).
bool ShouldOfferWorkCopySave();
// The offer, whose last line says what a No leaves: the board is lost when
// its changes never reached the work copy (writes held, or the teacher kept
// a work copy that could not be kept under a name), and a work copy kept
// back stays as it is for the next start to try keeping again.
std::string WorkCopySaveQuestion();

}  // namespace kvr
