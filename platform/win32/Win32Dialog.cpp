// Dialog windows from templates: creation, the dialog procedure, centring,
// destruction, and the default handling of what the framework does not
// take. The modal run is Win32ModalLoop.cpp's.
#include "Centring.h"
#include "DialogBytes.h"
#include "Win32Backend.h"
#include "Win32EntryPoint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace w32 {

namespace {

// A message the dialog procedure is handing to the framework now. The
// framework's "default handling" of it is the dialog manager's own: the
// procedure then returns FALSE (calling DefDlgProc here would come back
// into this procedure).
struct Frame {
    HWND hwnd;
    UINT message;
    bool defaulted;
};
thread_local std::vector<Frame> t_frames;

ws::Rect SeamRect(const RECT& r) { return ws::Rect{r.left, r.top, r.right, r.bottom}; }

// Messages whose result the dialog procedure returns itself instead of
// through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
    switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return true;
    default:
        return false;
    }
}

INT_PTR Forward(DialogState* state, UINT message, WPARAM wParam, LPARAM lParam) {
    t_frames.push_back(Frame{state->hwnd, message, false});
    const ws::Result result = state->host->WindowProc(message, wParam, lParam);
    const bool defaulted = t_frames.back().defaulted;
    t_frames.pop_back();
    if (defaulted) return FALSE;
    if (ReturnsDirectly(message)) return result;
    SetWindowLongPtrW(state->hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

// The dialog procedure (Windows calls it through EntryPoint). The window
// owns its state from WM_INITDIALOG to WM_NCDESTROY, its last message.
INT_PTR DialogMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        DialogState* state = reinterpret_cast<std::unique_ptr<DialogState>*>(lParam)->release();
        state->hwnd = hwnd;
        AttachState(hwnd, state);
        // Laid out for the screen's scale before the framework learns the
        // window: what that sends the window is the dialog manager's alone.
        LayOutForDpi(state, DpiOf(hwnd), nullptr);
        state->initialised = true;
        // As on every back end, the framework learns its window here.
        return Forward(state, message, wParam, reinterpret_cast<LPARAM>(ToHandle(hwnd)));
    }
    if (message == WM_NCDESTROY) {
        delete DetachState(hwnd);
        return FALSE;
    }
    DialogState* state = StateOf(hwnd);
    if (state == nullptr || !state->initialised || state->destroyed) return FALSE;
    switch (message) {
    case WM_DESTROY:
        Forward(state, message, wParam, lParam);
        state->destroyed = true;
        return FALSE;  // the dialog manager frees what it made
    case WM_DPICHANGED:
        // Moved to a screen of another scale: laid out again here; the
        // framework has nothing to do with it.
        LayOutForDpi(state, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_ENTERIDLE:
        if (wParam == MSGF_MENU) {
            if (ws::TestObserver* o = ws::Observer()) o->MenuIdle(ToHandle(hwnd), ToHandle(reinterpret_cast<HWND>(lParam)));
        }
        return Forward(state, message, wParam, lParam);
    default:
        return Forward(state, message, wParam, lParam);
    }
}

// The error of looking up the first control class that no one registered,
// or ERROR_SUCCESS.
DWORD MissingControlClass(const DialogTemplate& tmpl) {
    for (int i = 0; i < tmpl.controlCount; ++i) {
        const std::wstring cls = Wide(tmpl.controls[i].cls);
        WNDCLASSEXW info{};
        info.cbSize = sizeof info;
        if (GetClassInfoExW(GetModuleHandleW(nullptr), cls.c_str(), &info) || GetClassInfoExW(nullptr, cls.c_str(), &info)) {
            continue;
        }
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST);
    }
    return ERROR_SUCCESS;
}

bool HasIconGroup(int id) {
    return FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), RT_GROUP_ICON) != nullptr;
}

}  // namespace

// Centres the whole window frame (see Centring.h).
void Centre(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    const bool overOwner = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(overOwner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &mi);
    std::optional<ws::OwnerFrame> ownerFrame;
    if (owner != nullptr) {
        RECT r{};
        GetWindowRect(owner, &r);
        ownerFrame = ws::OwnerFrame{SeamRect(r), IsWindowVisible(owner) != FALSE, IsIconic(owner) != FALSE};
    }
    RECT frame{};
    GetWindowRect(dialog, &frame);
    const ws::Point at =
        ws::CentredFrameOrigin(frame.right - frame.left, frame.bottom - frame.top, SeamRect(mi.rcWork), ownerFrame);
    SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace w32

using namespace w32;

ws::Window ws::CreateDialogFrom(const DialogTemplate& tmpl, Window owner, DialogHost* host) {
    // Without the icon group in the file an icon static would not be made
    // at all; it then stays empty instead.
    std::vector<ControlTemplate> controls(tmpl.controls, tmpl.controls + tmpl.controlCount);
    for (ControlTemplate& c : controls) {
        if (c.text == nullptr && c.iconId != 0 && !HasIconGroup(c.iconId)) c.iconId = 0;
    }
    DialogTemplate copy = tmpl;
    copy.controls = controls.data();
    // The modal run shows the window once it is centred.
    copy.style &= ~static_cast<std::uint32_t>(WS_VISIBLE);
    const std::vector<std::uint8_t> bytes = dlgbytes::Build(copy);  // the bytes the file carries as RT_DIALOG
    // DLGTEMPLATEEX must be DWORD-aligned.
    std::vector<DWORD> aligned((bytes.size() + 3) / 4);
    std::memcpy(aligned.data(), bytes.data(), bytes.size());

    // The window takes the state over at WM_INITDIALOG; until then (and
    // when creation fails before it) this holds it.
    auto state = std::make_unique<DialogState>();
    state->host = host;
    state->tmpl = &tmpl;
    HWND ownerWindow = owner ? GetAncestor(ToNative(owner), GA_ROOT) : nullptr;
    SetLastError(ERROR_SUCCESS);
    HWND hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(aligned.data()),
                                           ownerWindow, EntryPoint<&DialogMessage>::Call, reinterpret_cast<LPARAM>(&state));
    DWORD error = GetLastError();
    if (Failing()) {
        if (hwnd != nullptr) ws::DestroyWindow(ToHandle(hwnd));
        ThrowIfFailed();
    }
    if (hwnd == nullptr) {
        // The dialog manager destroys what it had made, and the reason may
        // go with it (Wine's): a control class that does not exist is the
        // usual one, and the system says so when asked.
        if (error == ERROR_SUCCESS) error = MissingControlClass(copy);
        throw std::runtime_error(error == ERROR_SUCCESS ? std::string("The window could not be created.")
                                                        : "The window could not be created: " + SystemErrorText(error));
    }
    return ToHandle(hwnd);
}

void ws::DestroyWindow(Window window) {
    HWND hwnd = ToNative(window);
    DialogState* d = StateOf(hwnd);
    if (d != nullptr) {
        for (const auto& [id, real] : d->timers) {
            if (real) ::KillTimer(hwnd, id);
        }
        d->timers.clear();
    }
    ForgetAccessibleNames(hwnd);
    ::DestroyWindow(hwnd);  // its state goes with WM_NCDESTROY
    ThrowIfFailed();
}

ws::Result ws::DefaultProc(Window window, MessageId message, WParam wParam, LParam lParam) {
    if (!t_frames.empty() && t_frames.back().hwnd == ToNative(window) && t_frames.back().message == message) {
        t_frames.back().defaulted = true;
        return 0;
    }
    // Not the message being dispatched now: the plain window default.
    return DefWindowProcW(ToNative(window), message, wParam, lParam);
}
