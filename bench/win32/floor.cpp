// The floor for the Windows program's start-up: the main window's controls
// as a Win32 developer writes them by hand, a dialog resource shown with
// DialogBoxParamW, its set-up (up-down ranges, the fields' first values,
// the two address lines, hover help) in WM_INITDIALOG. Close and Escape end
// it. Started with --refresh, Enter (Calculate) starts a twice-a-second
// timer that writes eight figures counting up from a fixed moment into the
// output fields, where they changed: the refresh's work done by hand, the
// floor for the processor use with the refresh on.
#include <windows.h>
#include <commctrl.h>

#include "floor.h"

#include <cwchar>

namespace {

bool g_refresh = false;
constexpr UINT_PTR kTimer = 1;

// 1980-07-18 01:01:01 UTC in FILETIME units (100 ns since 1601).
constexpr unsigned long long kBirth = 119772036610000000ull;

void SetIfChanged(HWND dialog, int id, const wchar_t* text) {
    wchar_t old[64];
    GetDlgItemTextW(dialog, id, old, 64);
    if (std::wcscmp(old, text) != 0) SetDlgItemTextW(dialog, id, text);
}

void ShowFigures(HWND dialog) {
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    const unsigned long long now = (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const double seconds = static_cast<double>(static_cast<long long>((now - kBirth) / 10000000ull));
    const double days = seconds / 86400.0;
    const long long whole = static_cast<long long>(seconds);
    wchar_t text[64];
    std::swprintf(text, 64, L"%lld Years, %lld Days, %02lld:%02lld:%02lld", static_cast<long long>(days / 365.2425),
                  static_cast<long long>(days) % 365, whole / 3600 % 24, whole / 60 % 60, whole % 60);
    SetIfChanged(dialog, IDC_F_OUT1, text);
    const struct {
        int id;
        double value;
    } totals[] = {
        {IDC_F_OUT2, days / 365.2425}, {IDC_F_OUT3, days / 30.436875}, {IDC_F_OUT8, days / 7},
        {IDC_F_OUT4, days},            {IDC_F_OUT5, seconds / 3600},   {IDC_F_OUT6, seconds / 60},
        {IDC_F_OUT7, seconds},
    };
    for (const auto& t : totals) {
        std::swprintf(text, 64, L"%.5f", t.value);
        SetIfChanged(dialog, t.id, text);
    }
}

struct Tip {
    int id;
    const wchar_t* text;
};

// The main window's hover help, added in the same order.
const wchar_t kUpDownHelp[] = L"Click the up arrow to increase, down to decrease";
const Tip kTips[] = {
    {IDC_F_OUT7, L"This is the total age in seconds"},
    {IDC_F_OUT6, L"This is the total age in minutes"},
    {IDC_F_OUT5, L"This is the total age in hours"},
    {IDC_F_OUT4, L"This is the total age in days"},
    {IDC_F_OUT8, L"This is the total age in weeks"},
    {IDC_F_OUT3, L"This is the total age in months"},
    {IDC_F_OUT2, L"This is the total age in years"},
    {IDC_F_OUT1, L"This is the age in years, months, hours, minutes, and seconds"},
    {IDC_F_SECOND, L"Enter the birth seconds here (1..59)"},
    {IDC_F_MINUTE, L"Enter the birth minutes here (1..59)"},
    {IDC_F_HOUR, L"Enter the birth hour here (1..12)"},
    {IDC_F_DAY, L"Enter the birth date here (1..31)"},
    {IDC_F_MONTH, L"Enter the birth month here (1..12)"},
    {IDC_F_YEAR, L"Enter the birth year here (100..9999"},
    {IDC_F_SPIN_SECOND, kUpDownHelp},
    {IDC_F_SPIN_MINUTE, kUpDownHelp},
    {IDC_F_SPIN_HOUR, kUpDownHelp},
    {IDC_F_SPIN_DAY, kUpDownHelp},
    {IDC_F_SPIN_MONTH, kUpDownHelp},
    {IDC_F_SPIN_YEAR, kUpDownHelp},
    {IDOK, L"Press to calculate the age"},
    {IDCANCEL, L"Press to close the floor"},
    {IDC_F_AM, L"Check if the time is in AM, uncheck for PM"},
    {IDC_F_MAIL, L"This is my e-mail address"},
    {IDC_F_HOME, L"This is the URL of my home page"},
};

// The up-downs' ranges and the fields' first values, as the main window has them.
struct Range {
    int id, low, high, edit, value;
};

const Range kRanges[] = {
    {IDC_F_SPIN_MONTH, 1, 12, IDC_F_MONTH, 7},     {IDC_F_SPIN_DAY, 1, 31, IDC_F_DAY, 18},
    {IDC_F_SPIN_YEAR, 100, 9999, IDC_F_YEAR, 1980}, {IDC_F_SPIN_HOUR, 1, 12, IDC_F_HOUR, 1},
    {IDC_F_SPIN_MINUTE, 0, 59, IDC_F_MINUTE, 1},   {IDC_F_SPIN_SECOND, 0, 59, IDC_F_SECOND, 1},
};

void AddTips(HWND dialog) {
    HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (tip == nullptr) return;
    for (const Tip& t : kTips) {
        TTTOOLINFOW ti{};
        ti.cbSize = TTTOOLINFOW_V1_SIZE;
        // The tooltip subclasses each control itself: DialogBox leaves no
        // loop of ours to relay the mouse from.
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = dialog;
        ti.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, t.id));
        ti.lpszText = const_cast<wchar_t*>(t.text);
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    SendMessageW(tip, TTM_ACTIVATE, TRUE, 0);
}

INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        for (const Range& r : kRanges) {
            SendDlgItemMessageW(dialog, r.id, UDM_SETRANGE32, r.low, r.high);
            SetDlgItemInt(dialog, r.edit, static_cast<UINT>(r.value), FALSE);
        }
        CheckDlgButton(dialog, IDC_F_AM, BST_CHECKED);
        SetDlgItemTextW(dialog, IDC_F_HOME, L"www.example.org");
        SetDlgItemTextW(dialog, IDC_F_MAIL, L"yw@example.org");
        AddTips(dialog);
        return TRUE;
    case WM_TIMER:
        if (wParam == kTimer) ShowFigures(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && g_refresh) {
            ShowFigures(dialog);
            SetTimer(dialog, kTimer, 500, nullptr);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    g_refresh = std::wcscmp(commandLine, L"--refresh") == 0;
    SetProcessDPIAware();
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_FLOOR), nullptr, FloorProc, 0);
    return 0;
}
