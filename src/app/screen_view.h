// The view of every screen: a form of its screen type. It enters its type
// when it first shows, tells the main frame when it goes, and closes its
// frame on "画面を閉じる".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data/row_delete_watch.h"
#include "framework/form_view.h"
#include "framework/help_key.h"

namespace kvr::app {

class CScreenView : public fw::FormView, public fw::HelpTopicSource {
  public:
    CScreenView(int templateId, int screenType);

    int ScreenType() const { return screenType_; }
    void OnInitialUpdate() override;
    // True while the screen runs something its frame must not close under
    // (the creation console's runs).
    virtual bool IsRunning() const { return false; }
    // Asked before the frame closes: false keeps the screen open (the screen
    // asked the user about unsaved work and was told No).
    virtual bool QueryClose() { return true; }
    // The command posted to the main frame once this screen has gone, so
    // that the screen it took the place of comes back; 0 for none.
    void SetReturnCommand(int command) { returnCommand_ = command; }
    // The help topic of the screen's kind.
    int HelpTopic() const override;
    // A change of the order of a table's rows made anywhere (a delete, an
    // insert, a sort, a move), heard once the core and the board followed
    // it. Every screen hears by being a screen: one that shows or acts on
    // rows fills itself again from what the core now holds, and one whose
    // row went shows nothing.
    virtual void FollowRows(const RowMoves&) {}
    // Before a change of order begins, while the tables are as they were:
    // what the screen holds by a place of its own lists is noted here.
    virtual void BeforeRowsMove() {}
    // What the screen shows and acts on, each row named by what it is:
    // what a change of order elsewhere must leave it showing. Nothing for a
    // screen that holds no row.
    virtual ScreenRows ShownRows() const { return {}; }
    // How many changes of order the screen heard.
    int RowChangesHeard() const { return rowChangesHeard_; }

  protected:
    void OnDestroy() override;

  private:
    int screenType_;
    int returnCommand_ = 0;
    int rowChangesHeard_ = 0;
    RowDeleteFollower rowFollower_{[this](const RowMoves& moves) {
                                       ++rowChangesHeard_;
                                       if (hwnd() != nullptr) FollowRows(moves);
                                   },
                                   [this] {
                                       if (hwnd() != nullptr) BeforeRowsMove();
                                   }};
};

// Every screen type shows this until its own screen is made.
class CEmptyScreenView : public CScreenView {
  public:
    explicit CEmptyScreenView(int screenType);
};

// Asks the frame that holds the view to close (its questions run).
void CloseScreenFrame(HWND view);
// Closes the view's frame, then opens the screen of the command in its
// place: both run from the queue in this order, so a screen that is refused
// while the view's is open still comes.
void ReplaceScreen(HWND view, int openCommand);

}  // namespace kvr::app
