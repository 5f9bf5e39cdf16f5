/*
 * Draws two stacked arrow buttons and steps the number in a buddy line edit. A press steps at once
 * and starts a timer that goes on stepping until release. Each step reads the buddy's text first,
 * so a number typed by hand is the starting point, then clamps the result to the range and writes
 * it back. m_pos serves as the position when the field is missing or holds no number.
 */
#include "QtUpDown.h"

#include "QtBackend.h"
#include "QtEditText.h"
#include "QtSpinValue.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace qtws {

namespace {
// The number the field holds: optional blanks around an optionally signed
// run of digits; nothing when it holds anything else.
std::optional<int> FieldNumber(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
}  // namespace

UpDown::UpDown(QWidget* parent, DWORD style) : QWidget(parent), m_style(style) {
    // Pressing an arrow must not take the keyboard focus away from the field.
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setInterval(100);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(100);
        if (m_pressed != 0) Step(m_pressed);
    });
}

int UpDown::CurrentPos() const {
    if (m_buddy) {
        if (const std::optional<int> v = FieldNumber(m_buddy->text())) return *v;
    }
    // An empty or unreadable field continues from the last stepped position.
    return m_pos;
}

void UpDown::WritePos() {
    if (!m_buddy || (m_style & UDS_SETBUDDYINT) == 0) return;
    // UDS_NOTHOUSANDS: plain digits.
    const std::string text = std::to_string(m_pos);
    // At the end of the range a held arrow changes nothing, so the field is not rewritten and no
    // change is reported.
    if (S(m_buddy->text()) == text) return;
    SetEditText(m_buddy, Q(text));
    TellValueChanged(m_buddy);
}

void UpDown::Step(int direction) {
    // The range may be set reversed. With lower 100 and upper 0, Up takes 50 to 49, while the
    // clamp still needs the smaller end first.
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    // Up moves toward the upper end of the range as set, whichever is larger.
    const int delta = m_upper >= m_lower ? direction : -direction;
    // Widened so that stepping from the largest int cannot overflow. A typed 250 in a range of 0
    // to 100 steps to 251 and is then clamped to 100.
    const long long next = static_cast<long long>(CurrentPos()) + delta;
    m_pos = static_cast<int>(std::clamp<long long>(next, low, high));
    WritePos();
}

void UpDown::SetRange(LPARAM range) {
    // The words are signed 16-bit numbers: 0xFFFF means -1. The position is not clamped here; the
    // next step does that.
    m_upper = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(range)));
    m_lower = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(range)));
    update();
}

void UpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An odd height gives the spare pixel to the lower button: 21 splits into 10 and 11.
    // mousePressEvent uses the same half.
    const int half = height() / 2;
    const QRect rects[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = rects[i];
        if ((i == 0 && m_pressed > 0) || (i == 1 && m_pressed < 0)) button.state |= QStyle::State_Sunken;
        else button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = rects[i].adjusted(1, 1, -1, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &p,
                               this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_pressed = event->position().y() < height() / 2 ? 1 : -1;
    Step(m_pressed);
    // start(400) also sets the interval, so the first repeat waits 400 ms; the timeout handler
    // then puts it back to 100 ms for the following ones.
    m_repeat.start(400);
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = 0;
    m_repeat.stop();
    m_repeat.setInterval(100);
    update();
}

}  // namespace qtws
