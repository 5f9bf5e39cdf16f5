// A small dialog of the framework tests' own: two number fields, a check
// box, a read-only text, a label and the two buttons, so that the
// framework is tested without the program's windows.
#pragma once

#include "Dialog.h"
#include "DialogTemplate.h"
#include "Types.h"

#include <cstdint>
#include <string>

inline constexpr int IDC_T_NUMBER = 101;   // 1..12
inline constexpr int IDC_T_YEAR = 102;     // 100..9999
inline constexpr int IDC_T_CHECK = 103;
inline constexpr int IDC_T_TEXT = 104;     // read-only

inline constexpr DWORD kTestChild = WS_CHILD | WS_VISIBLE;
// Only the label has the id -1, because nothing here looks it up. ES_NUMBER keeps letters out of
// the two number fields but not a value such as 0 or 13, so the ranges still have to be checked in
// ExchangeData.
inline constexpr ControlTemplate kTestControls[] = {
    {-1, "STATIC", kTestChild | SS_RIGHT, 0, "Number:", 4, 6, 30, 8},
    {IDC_T_NUMBER, "EDIT", kTestChild | WS_BORDER | WS_TABSTOP | ES_NUMBER, 0, "", 38, 4, 40, 12},
    {IDC_T_YEAR, "EDIT", kTestChild | WS_BORDER | WS_TABSTOP | ES_NUMBER, 0, "", 38, 20, 40, 12},
    {IDC_T_CHECK, "BUTTON", kTestChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, "On", 38, 36, 30, 10},
    {IDC_T_TEXT, "EDIT", kTestChild | WS_TABSTOP | ES_READONLY, 0, "", 38, 50, 80, 12},
    {IDOK, "BUTTON", kTestChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "OK", 124, 4, 50, 14},
    {IDCANCEL, "BUTTON", kTestChild | WS_TABSTOP | BS_PUSHBUTTON, 0, "Cancel", 124, 20, 50, 14},
};
// The control count is worked out from the array, 7 for the rows above, so a new row needs no
// second edit here.
inline constexpr DialogTemplate kTestTemplate = {
    900, "Framework test", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 180, 70,
    "MS Sans Serif", 8, kTestControls, static_cast<int>(sizeof kTestControls / sizeof kTestControls[0])};

class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(kTestTemplate) {}

    // The starting values lie inside the ranges ExchangeData gives, 7 in 1..12 and 1980 in
    // 100..9999, so an untouched dialog holds valid numbers.
    std::int32_t m_number = 7;
    std::int32_t m_year = 1980;
    std::int32_t m_check = 1;
    std::string m_text;

protected:
    // Ties each field to its member, after the base class has had its turn. A range changed here
    // must also be changed in the comment beside the field's id.
    void ExchangeData(FormExchange& fx) override {
        CDialog::ExchangeData(fx);
        ExchangeInteger(fx, IDC_T_NUMBER, m_number, 1, 12);
        ExchangeInteger(fx, IDC_T_YEAR, m_year, 100, 9999);
        ExchangeCheck(fx, IDC_T_CHECK, m_check);
        ExchangeText(fx, IDC_T_TEXT, m_text);
    }
};
