#include "QtFieldEdit.h"

#include "QtEditText.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>

namespace qtws {

void FieldEdit::paintEvent(QPaintEvent* event) {
    if (m_opaque) {
        if (m_backdrop.isNull()) TakeBackdrop();
        QPainter(this).drawPixmap(0, 0, m_backdrop);
    } else if (m_wantsOpaque) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // from the next paint on
        m_opaque = true;
    }
    QLineEdit::paintEvent(event);
    if (hasFrame() || !hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Fusion draws the frame only after keyboard navigation; a figure
    // reached with the mouse has the keyboard focus all the same.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
    ForgetBackdrop();
    QLineEdit::resizeEvent(event);
}

void FieldEdit::moveEvent(QMoveEvent* event) {
    ForgetBackdrop();
    QLineEdit::moveEvent(event);
}

void FieldEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) ForgetBackdrop();
    QLineEdit::changeEvent(event);
}

// Tab selects the whole text on the way in; a reader hears it with the
// focus, and a caret or selection notice of its own, read when the user
// has already moved on, would report the text unselected.
void FieldEdit::focusInEvent(QFocusEvent* event) {
    const FieldArrival quiet(this);
    QLineEdit::focusInEvent(event);
}

void FieldEdit::TakeBackdrop() {
    QWidget* parent = parentWidget();
    const qreal ratio = devicePixelRatioF();
    // Device pixels: 100x20 at ratio 1.5 needs 150x30. Setting the ratio lets the drawing below
    // keep to logical coordinates.
    m_backdrop = QPixmap(size() * ratio);
    m_backdrop.setDevicePixelRatio(ratio);
    m_backdrop.fill(palette().color(QPalette::Window));
    if (parent == nullptr) return;
    // Without DrawChildren, or this field would be rendered into its own backdrop.
    parent->render(&m_backdrop, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    for (QObject* o : parent->children()) {
        if (o == this) break;  // the ones after it lie above it
        auto* sibling = qobject_cast<QWidget*>(o);
        if (sibling == nullptr || sibling->isWindow() || !sibling->isVisible()) continue;
        // The overlap in the sibling's coordinates. Field at (50,10) sized 40x20, sibling at
        // (60,0) sized 100x50: the overlap starts at (0,10) and is drawn at (10,0) in the
        // backdrop.
        const QRect under = sibling->rect() & geometry().translated(-sibling->pos());
        if (under.isEmpty()) continue;
        sibling->render(&m_backdrop, under.topLeft() + sibling->pos() - pos(), QRegion(under), QWidget::RenderFlags());
    }
}

}  // namespace qtws
