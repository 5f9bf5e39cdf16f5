// The modal loop: one queued message at a time through the dialog's
// pre-translation, the dialog keys (IsDialogMessage), then translation and
// dispatch; the message filter hook that shows the messages of Windows' own
// loops (message boxes, menus) to the same pre-translation; and what the
// framework sees of a queued message.
#include "Win32Backend.h"
#include "Win32EntryPoint.h"

namespace w32 {

namespace {

bool SameMessage(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
           a.time == b.time;
}

// While one lives, the message it was made with is in this back end's own
// IsDialogMessage call, which offers it to the message filter hook: the
// hook must not pre-translate it a second time. Nested calls each mark
// their own, innermost first.
class OwnDialogPass {
public:
    explicit OwnDialogPass(const MSG& msg) : m_msg(msg), m_outer(t_innermost) { t_innermost = this; }
    ~OwnDialogPass() { t_innermost = m_outer; }
    OwnDialogPass(const OwnDialogPass&) = delete;
    OwnDialogPass& operator=(const OwnDialogPass&) = delete;

    // The hook is shown `msg`: is it the innermost call's own?
    static bool Covers(const MSG& msg) { return t_innermost != nullptr && SameMessage(msg, t_innermost->m_msg); }

private:
    const MSG m_msg;
    const OwnDialogPass* m_outer;
    static thread_local const OwnDialogPass* t_innermost;
};

thread_local const OwnDialogPass* OwnDialogPass::t_innermost = nullptr;

// The message as the framework sees it, with the queued one beside it.
ws::Message ToSeam(const ws::NativeMessage& native) {
    const MSG& msg = *native.msg;
    ws::Message m;
    m.hwnd = ToHandle(msg.hwnd);
    m.message = msg.message;
    m.wParam = msg.wParam;
    m.lParam = msg.lParam;
    m.time = msg.time;
    m.pt = ws::Point{msg.pt.x, msg.pt.y};
    // The keyboard's state as of the message just taken from the queue.
    if (GetKeyState(VK_SHIFT) < 0) m.held |= ws::kShiftHeld;
    if (GetKeyState(VK_CONTROL) < 0) m.held |= ws::kControlHeld;
    if (GetKeyState(VK_MENU) < 0) m.held |= ws::kAltHeld;
    m.native = &native;
    return m;
}

// Message boxes and menus run loops of their own; their messages for our
// dialogs (timer ticks above all) pass the pre-translation here.
HHOOK g_filterHook = nullptr;

LRESULT FilterMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && lParam != 0) {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        if (!OwnDialogPass::Covers(*msg)) {
            if (DialogState* d = DialogFor(msg->hwnd); d != nullptr && d->initialised && !d->destroyed) {
                const ws::NativeMessage native{msg, true};
                ws::Message m = ToSeam(native);
                if (d->host->PreTranslateMessage(&m)) return 1;
            }
        }
    }
    return CallNextHookEx(g_filterHook, code, wParam, lParam);
}

// IsDialogMessage, marked as this back end's own call for the hook.
bool OwnIsDialogMessage(HWND dialog, MSG& msg) {
    const OwnDialogPass own(msg);
    return IsDialogMessageW(dialog, &msg) != FALSE;
}

}  // namespace

MSG Queued(const ws::Message& m) {
    if (m.native != nullptr) return *m.native->msg;
    MSG msg{};
    msg.hwnd = ToNative(m.hwnd);
    msg.message = m.message;
    msg.wParam = m.wParam;
    msg.lParam = m.lParam;
    msg.time = m.time;
    msg.pt = POINT{m.pt.x, m.pt.y};
    return msg;
}

void Pump(MSG& msg) {
    if (DialogState* d = DialogFor(msg.hwnd); d != nullptr && d->initialised && !d->destroyed) {
        const ws::NativeMessage native{&msg, false};
        ws::Message m = ToSeam(native);
        if (d->host->PreTranslateMessage(&m)) return;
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

namespace w32 {

namespace {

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

}  // namespace

}  // namespace w32

int ws::RunModal(Window dialog, bool centre) {
    ThrowIfFailed();  // a program that is failing opens nothing more
    HWND hwnd = ToNative(dialog);
    int result = RunModalLoop(hwnd, centre);
    ThrowIfFailed();
    return result;
}

void ws::EndModal(Window dialog, int result) {
    DialogState* d = StateOf(ToNative(dialog));
    if (d == nullptr || d->ended) return;
    d->ended = true;
    d->result = result;
    PostMessageW(ToNative(dialog), WM_NULL, 0, 0);  // wakes the loop
}


bool ws::HandleDialogKeys(Window dialog, Message* msg) {
    if (msg == nullptr || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return false;
    // Under a message box's or a menu's own loop the keyboard is that
    // loop's: Enter would press our default button under an open menu.
    if (msg->native != nullptr && msg->native->foreignLoop) return false;
    HWND hwnd = ToNative(dialog);
    if (DialogFor(ToNative(msg->hwnd)) != StateOf(hwnd)) return false;
    MSG real = Queued(*msg);
    return OwnIsDialogMessage(hwnd, real);
}

