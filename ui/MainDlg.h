// The main window: the birth-moment form, Calculate, the figures.
#pragma once

#include "Age.h"
#include "Button.h"
#include "DateTime.h"
#include "FormRules.h"
#include "Dialog.h"
#include "SpinButtonCtrl.h"
#include "ToolTipCtrl.h"

#include <cstdint>
#include <string>

class CMainDlg : public CDialog {
public:
    explicit CMainDlg(CWnd* parent = nullptr);
    ~CMainDlg() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DestroyDialog() override;
    void ExchangeData(FormExchange& fx) override;
    BOOL PreTranslate(MSG* msg) override;
    BOOL SetUpDialog() override;

    void OnSystemCommand(UINT id, LPARAM coordinates);
    // "Copy figures": the date line and the eight figures on the clipboard,
    // as the terminal front end prints them; nothing before the first
    // Calculate that gave figures.
    void OnCopyFigures();
    // Ctrl+Shift+C, the item's key, wherever the focus is.
    static bool IsCopyFiguresKey(const MSG& msg);
    void OnPaintMinimized();
    HICON OnDragIcon();
    void OnCalculate();
    void OnRefreshTimer(UINT_PTR timerId);
    void OnSize(UINT type, int cx, int cy);
    // Computes the figures against the clock and shows them; on failure
    // shows the error at once and returns false (Calculate's policy).
    bool UpdateAge();

private:
    friend struct MainDlgMembers;  // the member tables (MainDlg.cpp)
    friend class MainDlgView;      // what the tests look at (tests/gui/MainDlgView.h)

    CSpinButtonCtrl m_spinYear;
    CSpinButtonCtrl m_spinSecond;
    CSpinButtonCtrl m_spinMinute;
    CSpinButtonCtrl m_spinMonth;
    CSpinButtonCtrl m_spinDay;
    CSpinButtonCtrl m_spinHour;
    CButton m_birthGroup;
    std::int32_t m_month;
    std::int32_t m_year;
    std::int32_t m_day;
    std::int32_t m_hour;
    std::int32_t m_minute;
    std::int32_t m_second;
    std::int32_t m_am;
    // What the output fields show: the form exchange and ShowFigures keep
    // each field's text and its member alike.
    std::string m_age;
    std::string m_totalDays;
    std::string m_totalHours;
    std::string m_totalMinutes;
    std::string m_totalMonths;
    std::string m_totalSeconds;
    std::string m_totalWeeks;
    std::string m_totalYears;
    CToolTipCtrl m_toolTip;
    CDateTime m_birth;
    HICON m_hIcon;

    // Puts the figures into the eight output members and writes each into
    // its field unless the field shows that text already.
    void ShowFigures(const AgeFigures& figures);
    // UpdateAge for the ticks and the restore, with their failure policy:
    // the timer stops and the error is shown, except under another message
    // box, where nothing happens and the next tick tries again.
    void UpdateAgeOrStopTimer();
    form::BirthFields FormValues() const;

    // The refresh runs: a Calculate started it and no failure stopped it.
    bool m_refreshing = false;
    // A Calculate has given figures: "Copy figures" has something to copy.
    bool m_figuresCopyable = false;
    // Minimized: ticks skip their work until the window is restored.
    bool m_minimized = false;
};
