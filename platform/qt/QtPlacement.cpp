/*
 * Places a window over its owner in two passes. Start centres it with whatever frame margins are
 * known and notes whether there were any. Follow watches the window's events and centres it again
 * once the margins appear, after which m_frameCentred stops it from moving the window any more.
 */
#include "QtPlacement.h"

#include "Centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace qtws {

namespace {
// QRect::right() is left + width - 1, so the far edges are computed: left 10 and width 100 give
// 110, not 109.
ws::Rect SeamRect(const QRect& r) { return ws::Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// True where the frame was known.
bool CentreOver(QWidget* window, const QWidget* owner) {
    // A hidden owner does not choose the screen; the primary one is used.
    QScreen* screen = owner && owner->isVisible() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    std::optional<ws::OwnerFrame> ownerFrame;
    if (owner) ownerFrame = ws::OwnerFrame{SeamRect(owner->frameGeometry()), owner->isVisible(), owner->isMinimized()};
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QSize frame = window->size().grownBy(margins);
    const ws::Point at = ws::CentredFrameOrigin(frame.width(), frame.height(), SeamRect(work), ownerFrame);
    window->move(at.x, at.y);
    return !margins.isNull();
}

}  // namespace

void OwnerCentring::Start(QWidget* window, const QWidget* owner) {
    m_started = true;
    m_frameCentred = CentreOver(window, owner);
}

void OwnerCentring::Follow(QWidget* window, const QWidget* owner, const QEvent* event) {
    if (m_started && !m_frameCentred && window->isVisible() && event->type() == QEvent::Move &&
        window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
        m_frameCentred = CentreOver(window, owner);
}

}  // namespace qtws
