/*
 * Brackets painting between BeginPaint and EndPaint, so the window object must outlive this one; a
 * null painter skips both drawing and EndPaint.
 */
#include "PaintDC.h"

#include "WindowSystem.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_window(window), m_hDC(ws::BeginPaint(window->GetSafeHwnd())) {}

CPaintDC::~CPaintDC() {
    if (m_hDC != nullptr) ws::EndPaint(m_window->GetSafeHwnd(), m_hDC);
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (m_hDC != nullptr && icon != nullptr) ws::DrawIcon(m_hDC, x, y, icon);
}
