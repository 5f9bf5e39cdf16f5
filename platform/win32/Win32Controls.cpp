// Controls and windows: texts, control messages, focus, geometry, keys.
#include "Win32Backend.h"

using namespace w32;

ws::Window ws::GetDlgItem(Window dialog, int id) { return ToHandle(::GetDlgItem(ToNative(dialog), id)); }
int ws::GetDlgCtrlID(Window control) { return ::GetDlgCtrlID(ToNative(control)); }
std::string ws::GetText(Window window) { return WindowText(ToNative(window)); }

namespace {
bool IsEditControl(HWND hwnd) {
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    return lstrcmpiW(cls, L"Edit") == 0;
}
}  // namespace

void ws::SetText(Window window, const std::string& text) {
    // A new text keeps a whole selection whole, so Ctrl+C copies the figure
    // of the moment; an edit control would otherwise drop it.
    HWND hwnd = ToNative(window);
    DWORD from = 0, to = 0;
    const bool edit = IsEditControl(hwnd);
    if (edit) SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const bool wholeSelected = edit && from == 0 && to > 0 && static_cast<int>(to) == GetWindowTextLengthW(hwnd);
    SetWindowTextW(hwnd, Wide(text).c_str());
    if (wholeSelected) SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

ws::Result ws::Send(Window window, MessageId message, WParam wParam, LParam lParam) {
    // A painter crosses the seam as our own record; the window gets its DC.
    if (message == WM_ICONERASEBKGND && wParam != 0) wParam = reinterpret_cast<WPARAM>(reinterpret_cast<Painter>(wParam)->dc);
    // The title bar's icons come at the sizes of the window's scale.
    if (message == WM_SETICON) return SetWindowIcon(ToNative(window), wParam, reinterpret_cast<HICON>(lParam));
    return SendMessageW(ToNative(window), message, wParam, lParam);
}

void ws::SetFocus(Window window) { ::SetFocus(ToNative(window)); }
bool ws::IsIconic(Window window) { return ::IsIconic(ToNative(window)) != FALSE; }

ws::Rect ws::GetClientRect(Window window) {
    RECT r{};
    ::GetClientRect(ToNative(window), &r);
    return Rect{r.left, r.top, r.right, r.bottom};
}

int ws::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

ws::Window ws::GetLastActivePopup(Window window) { return ToHandle(::GetLastActivePopup(ToNative(window))); }
