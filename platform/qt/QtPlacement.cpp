#include "QtPlacement.h"

#include "Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace qtws {

namespace {
ws::Rect SeamRect(const QRect& r) { return ws::Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
}  // namespace

bool CentreOver(QWidget* window, const QWidget* owner) {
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

}  // namespace qtws
