// The curriculum screens' shared pieces: the choice of classes and months
// of the target class dialog, and the marks of the subject names and special
// subjects a teacher teaches (kept in memory only, never in a file).
#pragma once

#include <string>
#include <vector>

namespace kvr {

class Host;

// 対象ｸﾗｽ選択: a flag per class (all of them, however many), the month range
// in calendar months, and what 取 消 gives back.
class TargetClassChoice {
  public:
    explicit TargetClassChoice(int classCount = 0);

    // The start of a run: what 取 消 restores.
    void Begin();
    void Toggle(int row);
    // The upper arrow (negative delta) adds a month, up to 12; the lower one
    // takes one, down to 1.
    void StepMonth(bool start, int delta);
    // 実 行: false, after the message, when the end month lies before the
    // start month in the school year.
    bool Execute(Host& host) const;
    void Cancel();
    // "○" for a chosen row, blanks otherwise.
    std::string FlagText(int row) const;

    std::vector<int> flags;
    int startMonth = 4;
    int endMonth = 3;

  private:
    std::vector<int> savedFlags_;
    int savedStart_ = 4, savedEnd_ = 3;
};

// The rows of 対象ｸﾗｽ選択's class list in view, for the dialog's line
// height: the list's box runs from 2 to 14 lines down, of which five of the
// list's lines (a pixel taller) go to its headings and edges; each row is
// a list line and a pixel high. At least one.
int TargetListRows(int lineHeight);

// One mark byte per subject name and per special subject: '1' marked.
extern std::vector<char> g_subjectNameMarks;
extern std::vector<char> g_specialSubjectMarks;

// Marks the subject names and special subjects of the pieces the teacher
// (1-based row) teaches; the count of marked subject names. Returns 0.
int MarkSubjectsOfTeacher(int teacher, int* count);

}  // namespace kvr
