// Painting a window inside its WM_PAINT handler: begins on construction,
// ends on destruction.
#pragma once

#include "Types.h"

class CWnd;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    void DrawIcon(int x, int y, HICON icon);

private:
    CWnd* m_window;
    HDC m_hDC;
};
