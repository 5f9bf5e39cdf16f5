// The dialog's keyboard, all of it: the access keys of buttons; the dialog
// keys (ws::HandleDialogKeys: Tab and Shift+Tab through the tab stops in
// template order, Enter for the focused or the default push button,
// Escape), which the framework's pre-translation asks for; and what a key
// that the pre-translation left alone still does (the window menu's keys,
// Alt+F4, an up-down's arrows, the fields' typing rules).
#pragma once

#include "QtBackend.h"

class QKeyEvent;
class QShortcutEvent;
class QWidget;

namespace qtws {

class DialogWindow;

// A button's access key presses it at once, as the dialog manager's click
// does (Qt's own would wait for an animation); true when `target` was such
// a button.
bool PressAccessKey(QWidget* target, const QShortcutEvent& event);
// A key press (`msg`, translated from `key`) that the pre-translation left
// alone, as the controls and the default window procedure take it; true
// when taken.
bool HandleKeyLeftAlone(DialogWindow& dialog, QWidget* target, const QKeyEvent& key, const MSG& msg);

// The next control with WS_TABSTOP that shows and takes input, after (or
// before) `from`, wrapping around; nullptr when there is none.
QWidget* NextTabStop(const DialogWindow& dialog, QWidget* from, bool forward);

}  // namespace qtws
