/*
 * Under the Fusion style the box paints its own tint, shade line and rounded outline, then hands
 * the style the same option with the frame taken out, so title and check box go on top; under
 * another style the base class paints everything.
 */
#include "QtGroupFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace qtws {

void GroupFrame::paintEvent(QPaintEvent* event) {
    if (style()->name() != QLatin1String("fusion")) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    // Where Fusion puts the frame: below the title, one pixel in from the left and top.
    constexpr int kTitleGap = 3;
    // Zero without a title or check box, else the taller of indicator and text: 14 and 17 give 17,
    // so the frame's top moves down 17 + 3 + 1 = 21 pixels.
    const int titleHeight = title().isEmpty() && !isCheckable()
        ? 0 : qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this), option.fontMetrics.height());
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this)
                            .adjusted(1, titleHeight + kTitleGap + 1, 0, 0);
    painter.fillRect(frame.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 3));
    painter.setPen(QColor(0, 0, 0, 4));  // a shade inside the line
    painter.drawRect(frame.adjusted(1, 1, -2, -2));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
    // The half-pixel inset puts the one-pixel pen on pixel centres, so antialiasing keeps the
    // straight sides sharp.
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

}  // namespace qtws
