// Where a window opened for another goes: centred over it on its screen's
// work area (the rule is ws::CentredFrameOrigin). The dialogs and the help
// window share it.
#pragma once

class QEvent;
class QWidget;

namespace qtws {

// Centres a window over its owner (or in the primary screen's work area
// where there is none) as it is shown: at once by its client area, since
// the window manager has not framed it yet, and once more by its whole
// frame, title bar included, at the first move after the frame is known.
// A move after that, the user's, stays.
class OwnerCentring {
public:
    void Start(QWidget* window, const QWidget* owner);
    // Called with each of the window's events.
    void Follow(QWidget* window, const QWidget* owner, const QEvent* event);

private:
    bool m_started = false;
    bool m_frameCentred = false;  // placed by the whole frame, not just the client area
};

}  // namespace qtws
