#pragma once
// Results are captions of flat buttons: a click puts the caption on the
// clipboard, ready to paste into a judgment, and while the mouse is over a
// result the name of its row turns red so the user sees whose figure it is.

class QWidget;

namespace lumtar {

class Shell;
class SpeedButton;

// A click on the result copies its caption through the main window. Where the
// release lets the keyboard reach results, Tab stops on it and Enter, Space
// or Ctrl+C copies it as a click does.
void ConnectCopyOnClick(SpeedButton* result, Shell& shell);

// Click copies; hovering paints the row name red and leaving paints it black.
// The result also carries the row name as its accessible description.
void ConnectResultCopy(SpeedButton* result, QWidget* rowName, Shell& shell);

}  // namespace lumtar
