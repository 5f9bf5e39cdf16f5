// An edit control. A field without a box of its own (the read-only
// figures) still shows when it has the keyboard focus: the style's focus
// frame, in the palette's colours, light or dark.
//
// A read-only figure is rewritten twice a second. Drawn transparent, each
// change would repaint whatever lies beneath it too (the group box); so it
// is opaque instead and paints beneath its text a picture of what lies
// there, taken once. Its first paint, part of the window's first frame,
// where everything beneath is painted anyway, is still see-through: the
// picture waits for a repaint.
#pragma once

#include <QLineEdit>
#include <QPixmap>

namespace qtws {

class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void MakeOpaque() { m_wantsOpaque = true; }
    void ForgetBackdrop() { m_backdrop = QPixmap(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The parent's background and the siblings below this field, as they
    // would paint where the field is.
    void TakeBackdrop();

    bool m_wantsOpaque = false;
    bool m_opaque = false;
    QPixmap m_backdrop;
};

}  // namespace qtws
