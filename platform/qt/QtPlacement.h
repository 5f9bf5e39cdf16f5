// Where a window opened for another goes: centred over it on its screen's
// work area (the rule is ws::CentredFrameOrigin). The dialogs and the help
// window share it.
#pragma once

class QWidget;

namespace qtws {

// Moves `window` so that its whole frame is centred over `owner` (or in the
// primary screen's work area where there is none). True where the frame was
// known: before the window manager has framed the window only its client
// area can be centred, and the caller places it again once the frame is
// known.
bool CentreOver(QWidget* window, const QWidget* owner);

}  // namespace qtws
