// "Copy figures": what the window shows, as the terminal front end prints it.
#include "MainDlg.h"

#include "FigureLines.h"

void CMainDlg::OnCopyFigures() {
    if (!m_figuresCopyable) return;
    // The moments of the figures on screen give the same texts again.
    const std::optional<std::string> text = FigureText(m_computedBirth, m_computedAt);
    if (text) CopyToClipboard(*text);
}

bool CMainDlg::IsCopyFiguresKey(const MSG& msg) {
    return msg.message == WM_KEYDOWN && msg.wParam == 'C' && KeyHeld(VK_CONTROL) && KeyHeld(VK_SHIFT) &&
           !KeyHeld(VK_MENU);
}
