// What the window tests read of a main window beyond its controls: the
// stored birth moment, the values the last form read left, and whether a
// control member is bound to its control.
#pragma once

#include "MainDlg.h"

class MainDlgView {
public:
    explicit MainDlgView(const CMainDlg& dialog) : m_dialog(dialog) {}

    const CDateTime& Birth() const { return m_dialog.m_birth; }
    std::int32_t Month() const { return m_dialog.m_month; }
    std::int32_t Year() const { return m_dialog.m_year; }
    std::int32_t Day() const { return m_dialog.m_day; }
    HWND YearUpDown() const { return m_dialog.m_spinYear.GetSafeHwnd(); }

private:
    const CMainDlg& m_dialog;
};
