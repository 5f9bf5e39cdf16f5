// The dialog window's frame: where the modal run places it, its icons
// after the first frame, and its one size, kept even against a maximize.
#include "QtDialogWindow.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QWindow>

namespace qtws {

bool DialogWindow::event(QEvent* event) {
    m_centring.Follow(this, m_owner, event);
    return QDialog::event(event);
}

void DialogWindow::WatchFirstFrame() {
    if (m_firstFrameShown) return;
    if (windowHandle() && windowHandle()->isExposed()) {
        m_firstFrameShown = true;
        ApplyIcons();
    } else if (windowHandle()) {
        windowHandle()->installEventFilter(this);
    }
}

// Every size of the big icon goes to the window manager, which picks for
// the task bar and HiDPI screens; the small one at 16.
// A dialog without icons of its own (the About box) carries the program's,
// as the message boxes and the help window do.
void DialogWindow::ApplyIcons() {
    QIcon combined = m_bigIcon ? IconImages(m_bigIcon) : QIcon();
    if (m_smallIcon) combined.addPixmap(IconImages(m_smallIcon).pixmap(16, 16));
    if (combined.isNull()) combined = QGuiApplication::windowIcon();
    if (combined.isNull()) return;
    setWindowIcon(combined);
    if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(combined);
}

HICON DialogWindow::SetIcon(WPARAM which, HICON icon) {
    HICON old = which == ICON_BIG ? m_bigIcon : m_smallIcon;
    (which == ICON_BIG ? m_bigIcon : m_smallIcon) = icon;
    if (m_firstFrameShown) ApplyIcons();
    return old;
}

// Qt's own title bar on Wayland (where the compositor draws none) shows a
// maximize button whatever the window allows, and a window manager may
// maximize anyway. The compositor then insists on its size while the state
// lasts (Weston ends a client whose surface keeps another), so the window
// lets its size go, takes the maximized one, and asks at once to be normal
// again; once the compositor has given back its own size, it keeps it.
void DialogWindow::RefuseMaximized(Qt::WindowState state) {
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        m_refusingMaximized = true;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ContinueRefusal();
}

// The new size and the new state come in either order.
void DialogWindow::ContinueRefusal() {
    if (!m_refusingMaximized) return;
    if (isMaximized() || isFullScreen()) {
        if (size() == m_fixedSize) return;
        // The maximized size has been taken: "normal" is now a change of
        // state that the compositor will answer.
        QPointer<DialogWindow> self(this);
        QMetaObject::invokeMethod(
            this, [self] {
                if (self && (self->isMaximized() || self->isFullScreen())) self->showNormal();
            },
            Qt::QueuedConnection);
    } else if (size() == m_fixedSize) {
        m_refusingMaximized = false;
        setFixedSize(m_fixedSize);
    }
}

}  // namespace qtws
