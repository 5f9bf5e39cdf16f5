// "Copy figures": what the window shows, as the terminal front end prints it.
#include "MainDlg.h"

#include "FigureLines.h"

void CMainDlg::OnCopyFigures() {
    if (!m_figuresCopyable) return;
    // What the window shows: the group box's date line and the eight fields.
    AgeFigures shown{m_age,       m_totalYears, m_totalMonths,  m_totalWeeks,
                     m_totalDays, m_totalHours, m_totalMinutes, m_totalSeconds};
    CopyToClipboard(FigureText(NamedFigures(m_birth.Format(kLongDatePattern), std::move(shown))));
}

bool CMainDlg::IsCopyFiguresKey(const MSG& msg) {
    return msg.message == WM_KEYDOWN && msg.wParam == 'C' &&
           (msg.held & (ws::kControlHeld | ws::kShiftHeld | ws::kAltHeld)) == (ws::kControlHeld | ws::kShiftHeld);
}
