// The up-down control: two arrows that step the number in the buddy field.
#pragma once

#include "Types.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

class QLineEdit;

namespace qtws {

class UpDown final : public QWidget {
public:
    UpDown(QWidget* parent, DWORD style);

    void SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }
    QLineEdit* Buddy() const { return m_buddy; }
    // UDM_SETRANGE's lParam: the upper end in the low word, the lower in the high.
    void SetRange(LPARAM range);
    // One step from the number in the field: +1 for Up when upper > lower.
    void Step(int direction);
    int Lowest() const { return std::min(m_lower, m_upper); }
    int Highest() const { return std::max(m_lower, m_upper); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int CurrentPos() const;
    void WritePos();

    DWORD m_style;
    QPointer<QLineEdit> m_buddy;
    int m_lower = 0, m_upper = 100;
    int m_pos = 0;
    int m_pressed = 0;   // +1 up arrow held, -1 down arrow held
    QTimer m_repeat;
};

}  // namespace qtws
