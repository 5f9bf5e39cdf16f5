// Announcements (ws::Announce): a live region of the dialog's own, a
// static without size at the end of its children whose text is the news.
// UI Automation learns that it is a polite live region through a dynamic
// annotation of the standard control, and hears of each change through
// the live-region event, which Narrator and other readers speak.
#include "Win32Backend.h"
#include "Win32DllSearch.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

using namespace w32;

namespace {

#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;  // Windows 8 on; ignored before
#endif
// UI Automation's LiveSetting property and its value Polite.
const GUID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr wchar_t kAnnouncerProp[] = L"yw.announcer";
constexpr UINT_PTR kSubclassId = 0x7977;

// The annotation goes with the control.
LRESULT CALLBACK AnnouncerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        if (IAccPropServices* services = AccPropServices()) {
            MSAAPROPID props[] = {kLiveSetting};
            services->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 1);
        }
        w32::RemoveWindowSubclass(hwnd, AnnouncerProc, kSubclassId);
    }
    return w32::DefSubclassProc(hwnd, message, wParam, lParam);
}

HWND Announcer(HWND dialog) {
    if (auto* existing = static_cast<HWND>(GetPropW(dialog, kAnnouncerProp)); existing && IsWindow(existing))
        return existing;
    HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, dialog,
                                  nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    if (region == nullptr) return nullptr;
    // Last among the dialog's children, after every control of its template.
    SetWindowPos(region, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetPropW(dialog, kAnnouncerProp, region);
    if (IAccPropServices* services = AccPropServices()) {
        VARIANT polite;
        VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, polite);
        w32::SetWindowSubclass(region, AnnouncerProc, kSubclassId, 0);
    }
    return region;
}

}  // namespace

void ws::Announce(Window dialog, const std::string& text) {
    HWND d = ToNative(dialog);
    if (d == nullptr || !IsWindow(d)) return;
    HWND region = Announcer(d);
    if (region == nullptr) return;
    std::wstring wide = Wide(text);
    SetWindowTextW(region, wide.c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}
