// Dialog windows from templates: creation, the dialog procedure, the modal
// loop with the pre-translation, and the default handling of what the
// framework does not take.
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

// The queued message whose pre-translation runs now, and the one that this
// back end passes to IsDialogMessage itself (which offers it to the
// message filter hook, that must not pre-translate it a second time).
thread_local const MSG* t_preTranslating = nullptr;
thread_local MSG t_ownPass{};
thread_local int t_ownPassDepth = 0;
// Set while a message box's or a menu's own loop shows a message to the
// pre-translation: the keyboard belongs to that loop then, so the dialog
// keys stay out (Enter would press our default button under an open menu).
thread_local bool t_foreignLoop = false;

ws::Rect SeamRect(const RECT& r) { return ws::Rect{r.left, r.top, r.right, r.bottom}; }

bool SameMessage(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
           a.time == b.time;
}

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

// Message boxes and menus run loops of their own; their messages for our
// dialogs (timer ticks above all) pass the pre-translation here.
HHOOK g_filterHook = nullptr;

LRESULT FilterMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && lParam != 0) {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        const bool ours = t_ownPassDepth > 0 && SameMessage(*msg, t_ownPass);
        if (!ours) {
            if (DialogState* d = DialogFor(msg->hwnd); d != nullptr && d->initialised && !d->destroyed) {
                ws::Message m = ToSeam(*msg);
                const MSG* saved = t_preTranslating;
                const bool savedForeign = t_foreignLoop;
                t_preTranslating = msg;
                t_foreignLoop = true;
                const bool handled = d->host->PreTranslateMessage(&m);
                t_foreignLoop = savedForeign;
                t_preTranslating = saved;
                if (handled) return 1;
            }
        }
    }
    return CallNextHookEx(g_filterHook, code, wParam, lParam);
}

// IsDialogMessage, marked as this back end's own call for the hook.
bool OwnIsDialogMessage(HWND dialog, MSG& msg) {
    const MSG savedMsg = t_ownPass;
    t_ownPass = msg;
    ++t_ownPassDepth;
    const bool handled = IsDialogMessageW(dialog, &msg) != FALSE;
    --t_ownPassDepth;
    t_ownPass = savedMsg;
    return handled;
}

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

ws::Message ToSeam(const MSG& msg) {
    ws::Message m;
    m.hwnd = ToHandle(msg.hwnd);
    m.message = msg.message;
    m.wParam = msg.wParam;
    m.lParam = msg.lParam;
    m.pt = ws::Point{msg.pt.x, msg.pt.y};
    return m;
}

MSG FromSeam(const ws::Message& m) {
    if (t_preTranslating != nullptr && t_preTranslating->hwnd == ToNative(m.hwnd) && t_preTranslating->message == m.message &&
        t_preTranslating->wParam == m.wParam && t_preTranslating->lParam == m.lParam) {
        return *t_preTranslating;
    }
    MSG msg{};
    msg.hwnd = ToNative(m.hwnd);
    msg.message = m.message;
    msg.wParam = m.wParam;
    msg.lParam = m.lParam;
    msg.time = static_cast<DWORD>(GetMessageTime());
    msg.pt = POINT{m.pt.x, m.pt.y};
    return msg;
}

void Pump(MSG& msg) {
    if (DialogState* d = DialogFor(msg.hwnd); d != nullptr && d->initialised && !d->destroyed) {
        ws::Message m = ToSeam(msg);
        const MSG* saved = t_preTranslating;
        const bool savedForeign = t_foreignLoop;
        t_preTranslating = &msg;
        t_foreignLoop = false;
        const bool handled = d->host->PreTranslateMessage(&m);
        t_foreignLoop = savedForeign;
        t_preTranslating = saved;
        if (handled) return;
        if (IsWindow(d->hwnd) && OwnIsDialogMessage(d->hwnd, msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void InstallMessageFilter() {
    if (g_filterHook == nullptr) {
        g_filterHook = SetWindowsHookExW(WH_MSGFILTER, EntryPoint<&FilterMessage>::Call, nullptr, GetCurrentThreadId());
    }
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

namespace w32 {
int RunModalLoop(HWND hwnd, bool centre);
}

int ws::RunModal(Window dialog, bool centre) {
    ThrowIfFailed();  // a program that is failing opens nothing more
    HWND hwnd = ToNative(dialog);
    int result = RunModalLoop(hwnd, centre);
    ThrowIfFailed();
    return result;
}

namespace w32 {

int RunModalLoop(HWND hwnd, bool centre) {
    const ModalRun run;
    DialogState* d = StateOf(hwnd);
    if (d == nullptr) return -1;
    if (d->ended) return d->result;
    if (centre) Centre(hwnd);
    // The owner takes no input while this runs.
    HWND owner = GetWindow(hwnd, GW_OWNER);
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    if (ws::TestObserver* o = ws::Observer()) o->ModalShown(ToHandle(hwnd));
    MSG msg;
    int result = -1;
    // The window and its state may go while this runs (WM_NCDESTROY).
    while ((d = StateOf(hwnd)) != nullptr && !d->ended && !Failing()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // A quit request ends the run; the loop outside sees it too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            d->ended = true;
            d->result = -1;
            break;
        }
        if (got < 0) break;
        // The pre-translation is the program's code too.
        try {
            Pump(msg);
        } catch (...) {
            KeepFailure(std::current_exception());
        }
    }
    if ((d = StateOf(hwnd)) != nullptr && d->ended) result = d->result;
    // Enabled before this window hides, so that the owner is activated.
    if (disableOwner) EnableWindow(owner, TRUE);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | (owner ? 0 : SWP_NOACTIVATE));
    if (owner != nullptr && IsWindowVisible(owner)) SetActiveWindow(owner);
    return result;
}

}  // namespace w32

void ws::EndModal(Window dialog, int result) {
    DialogState* d = StateOf(ToNative(dialog));
    if (d == nullptr || d->ended) return;
    d->ended = true;
    d->result = result;
    PostMessageW(ToNative(dialog), WM_NULL, 0, 0);  // wakes the loop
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

bool ws::HandleDialogKeys(Window dialog, Message* msg) {
    if (msg == nullptr || t_foreignLoop || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return false;
    HWND hwnd = ToNative(dialog);
    if (DialogFor(ToNative(msg->hwnd)) != StateOf(hwnd)) return false;
    MSG real = FromSeam(*msg);
    return OwnIsDialogMessage(hwnd, real);
}

ws::Result ws::DefaultProc(Window window, MessageId message, WParam wParam, LParam lParam) {
    if (!t_frames.empty() && t_frames.back().hwnd == ToNative(window) && t_frames.back().message == message) {
        t_frames.back().defaulted = true;
        return 0;
    }
    // Not the message being dispatched now: the plain window default.
    return DefWindowProcW(ToNative(window), message, wParam, lParam);
}
