// The dialog keys: Tab and Shift+Tab through the tab stops in template
// order, Enter for the focused or the default push button, Escape.
#pragma once

class QWidget;

namespace qtws {

class DialogWindow;

// The next control with WS_TABSTOP that shows and takes input, after (or
// before) `from`, wrapping around; nullptr when there is none.
QWidget* NextTabStop(const DialogWindow& dialog, QWidget* from, bool forward);

}  // namespace qtws
