// The window-system services on Qt Widgets.
#include "QtBackend.h"
#include "QtStartup.h"
#include "QtUpDown.h"
#include "Resources.h"
#include "ToolTipInfo.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QDir>
#include <QElapsedTimer>
#include <QStyle>
#include <QToolTip>

#include <clocale>
#include <map>

namespace qtws {

namespace {
// The modifiers as of the last key or mouse event translated. IsDialogMessage and GetKeyState read
// them, so they describe the message being handled, provided Translate ran on it first.
Qt::KeyboardModifiers g_modifiers;

WPARAM VirtualKey(const QKeyEvent* key) {
    const int k = key->key();
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: break;
    }
    // Both sets number the function keys in sequence, so the distance from F1 is enough: Key_F10
    // is 9 past Key_F1 and becomes VK_F1 + 9.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + static_cast<WPARAM>(k - Qt::Key_F1);
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return static_cast<WPARAM>(k);
    return static_cast<WPARAM>(k & 0xFF);
}
}  // namespace

// Returns false for an event without a counterpart; msg then holds just the window, and the
// remembered modifiers are untouched.
bool Translate(QWidget* target, QEvent* event, MSG& msg) {
    msg = MSG{};
    msg.hwnd = H(target);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        g_modifiers = key->modifiers();
        // Shift+Tab arrives as Backtab but leaves here as VK_TAB, so the direction survives solely
        // in this bit, which IsDialogMessage tests.
        if (key->key() == Qt::Key_Backtab) g_modifiers |= Qt::ShiftModifier;
        const bool alt = key->modifiers() & Qt::AltModifier;
        const bool down = event->type() == QEvent::KeyPress;
        // With Alt held a key becomes a system key message, which IsDialogMessage ignores:
        // Alt+Enter therefore does not press the default button.
        msg.message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = VirtualKey(key);
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        g_modifiers = mouse->modifiers();
        const bool right = mouse->button() == Qt::RightButton;
        if (event->type() == QEvent::MouseMove) msg.message = WM_MOUSEMOVE;
        else if (event->type() == QEvent::MouseButtonPress) msg.message = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        else msg.message = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        const QPoint local = mouse->position().toPoint();
        const QPoint global = mouse->globalPosition().toPoint();
        // A pointer dragged out of the widget has negative coordinates. The cast keeps 16 bits, so
        // -3 becomes 65533, which a reader must take as signed to get -3 back.
        msg.lParam = MAKELPARAM(static_cast<WORD>(local.x()), static_cast<WORD>(local.y()));
        msg.pt = POINT{global.x(), global.y()};
        return true;
    }
    case QEvent::Leave:
        msg.message = WM_MOUSELEAVE;
        return true;
    default:
        return false;
    }
}

// Made on first use, so it can be reached at any point of start-up; every caller gets the same
// object.
TestHooks& Hooks() {
    static TestHooks hooks;
    return hooks;
}

// Called just before a modal window's loop starts. The zero timer can fire only once events are
// processed, so the work below runs inside that loop, while the caller is blocked in it. Without
// active hooks nothing is queued.
void ModalShown(QWidget* window) {
    TestHooks& hooks = Hooks();
    if (!hooks.active) return;
    QPointer<QWidget> w(window);
    QTimer::singleShot(0, window, [w] {
        if (!w) return;
        TestHooks& h = Hooks();
        if (h.modalSteps.empty()) {
            // Nobody expected this window: note it and close it, so a test
            // fails instead of hanging.
            h.unexpected.push_back(S(w->windowTitle()) + ": " +
                                   (qobject_cast<QMessageBox*>(w) ? S(static_cast<QMessageBox*>(w.data())->text()) : std::string()));
            // Either branch ends the window's own loop, so the blocked ShowMessage-style or
            // RunModal call returns: a message box as if OK was pressed, a dialog as cancelled.
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->done(QMessageBox::Ok);
            else if (auto* d = AsDialog(H(w))) ws::EndModal(H(d), IDCANCEL);
            return;
        }
        // The step is taken off the queue before it runs, because it may open another modal
        // window, whose own call here must find the next step in front.
        auto step = std::move(h.modalSteps.front());
        h.modalSteps.pop_front();
        // Input goes to the active window: let the window system activate it first.
        QElapsedTimer waited;
        // Waits at most about half a second, in slices of up to 20 ms. Processing events can
        // destroy the window, which is why the guarded pointer is tested in the loop and again
        // after it.
        waited.start();
        while (w && !w->isActiveWindow() && waited.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!w) return;
        // If the window system has not activated the window in time, Qt is told to treat it as
        // active, so that focus and key input reach it.
        if (!w->isActiveWindow()) QApplication::setActiveWindow(w);
        step(H(w));
    });
}

// Tool tips ------------------------------------------------------------------

ToolTipWindow::ToolTipWindow(QWidget* owner) : QWidget(owner, Qt::ToolTip), m_owner(owner) {
    // This widget stays out of sight: it takes the messages and runs the timer, while the text
    // itself appears through QToolTip.
    hide();
    rest.setSingleShot(true);
    rest.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    connect(&rest, &QTimer::timeout, this, [this] { ShowIfResting(); });
    Hooks().lastToolTip = this;
}

// Runs when the rest timer ends. Things may have changed since it started, so the tip appears only
// if tips are still on, a tool is still under the pointer and the owner's window is active.
void ToolTipWindow::ShowIfResting() {
    if (!m_active || !m_candidate || !m_owner || !m_owner->isActiveWindow()) return;
    QToolTip::showText(m_where, m_tools.value(m_candidate), m_candidate);
    m_showing = true;
}

// QToolTip is shared by the whole program and can hide by itself, so both tests are needed: that
// this object showed a tip, and that one is still visible.
QString ToolTipWindow::Shown() const { return m_showing && QToolTip::isVisible() ? QToolTip::text() : QString(); }

LRESULT ToolTipWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        if (!m_active) {
            rest.stop();
            QToolTip::hideText();
            m_showing = false;
        }
        return 0;
    case TTM_ADDTOOLA: {
        const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
        // uId is used as a widget pointer below, which holds only when the flag says it is a
        // window handle; other kinds of tool are refused.
        if (info == nullptr || !(info->uFlags & TTF_IDISHWND) || info->uId == 0) return FALSE;
        m_tools.insert(reinterpret_cast<QWidget*>(info->uId), QString::fromLatin1(info->lpszText ? info->lpszText : ""));
        return TRUE;
    }
    case TTM_RELAYEVENT: {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg == nullptr) return 0;
        QWidget* over = W(msg->hwnd);
        if (msg->message == WM_MOUSEMOVE) {
            // Stored before the early return, so the tip appears where the pointer last was, not
            // where it entered the tool.
            m_where = QPoint(msg->pt.x, msg->pt.y);
            // Moves within one tool neither restart the timer nor hide a tip already showing. Only
            // a change of tool begins a new wait.
            if (over == m_candidate) return 0;  // still resting on the same tool
            if (m_showing) QToolTip::hideText();
            m_showing = false;
            m_candidate = m_tools.contains(over) ? over : nullptr;
            if (m_candidate) rest.start();
            else rest.stop();
        } else if (msg->message == WM_LBUTTONDOWN || msg->message == WM_RBUTTONDOWN ||
                   (msg->message == WM_MOUSELEAVE && over == m_candidate) || msg->message == WM_KEYDOWN ||
                   msg->message == WM_SYSKEYDOWN) {
            // A click, a key press or leaving the current tool cancels the tip. Clearing the
            // candidate makes the next move count as a fresh arrival, which starts the wait again.
            // A leave from some other widget is ignored, since the candidate has already moved on.
            rest.stop();
            if (m_showing) QToolTip::hideText();
            m_showing = false;
            m_candidate = nullptr;
        }
        return 0;
    }
    default:
        return 0;
    }
}

}  // namespace qtws

using namespace qtws;

namespace ws {

namespace {
// The handler that was installed before QuietFigures, to which events are passed on; null when
// there was none.
QAccessible::UpdateHandler g_nextUpdateHandler = nullptr;

// The read-only figures are rewritten twice a second; a screen reader told
// of every change would never stop talking. Their changes are passed on
// only while the field has the focus, where the user asked to hear it.
void QuietFigures(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::ValueChanged:
        if (auto* edit = qobject_cast<QLineEdit*>(event->object()); edit && edit->isReadOnly() && !edit->hasFocus())
            return;
        break;
    default: break;
    }
    // Counted after the filter, so a test sees the number of events let through, not the number
    // raised.
    if (Hooks().active) ++Hooks().announcements[event->object()];
    if (g_nextUpdateHandler) {
        g_nextUpdateHandler(event);
    } else {
        // The toolkit's own delivery runs when no handler is installed.
        QAccessible::installUpdateHandler(nullptr);
        // With QuietFigures still installed this call would come straight back here without end.
        // It is therefore removed for the one delivery and put back afterwards.
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(QuietFigures);
    }
}
}  // namespace

// Safe to repeat: once an application object exists, later calls change nothing and return true.
bool Initialize(int, char** argv) {
    // The program takes no command line: Qt sees only the program name.
    static int argc = 1;
    // QApplication keeps references to argc and argv for as long as it lives, so both must outlast
    // this call.
    static char* args[] = {argv && argv[0] ? argv[0] : const_cast<char*>("yearwise"), nullptr};
    if (QApplication::instance() == nullptr) {
        // Runs before the application object is made. On failure none is created, so a later call
        // starts over.
        if (!PrepareStartup()) return false;
        auto* app = new QApplication(argc, args);
        // Otherwise closing the last visible window would quit the program, even when it means to
        // open another dialog next.
        app->setQuitOnLastWindowClosed(false);
        // Qt adopts the desktop's locale; the program's texts are the same
        // everywhere, so the C library stays in the "C" locale.
        std::setlocale(LC_ALL, "C");
        g_nextUpdateHandler = QAccessible::installUpdateHandler(QuietFigures);
    }
    return true;
}

std::string ModulePath() { return QCoreApplication::applicationFilePath().toStdString(); }

// Builds the dialog and lets its host set it up; RunModal shows it later. The host must not be
// null, since it is called here and again when the dialog is destroyed.
HWND CreateDialogFrom(const DialogTemplate& tmpl, HWND owner, DialogHost* host) {
    QWidget* ownerWidget = owner ? W(owner)->window() : nullptr;
    auto* d = new DialogWindow(tmpl, ownerWidget, host);
    const BOOL defaultFocus = static_cast<BOOL>(host->WindowProc(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(H(d))));
    // A nonzero answer to WM_INITDIALOG asks for the default focus. It is only noted here and
    // given in RunModal; after zero, no focus is chosen for the host.
    if (defaultFocus) d->initialFocus = d->NextTabStop(nullptr, true);
    return H(d);
}

// Shows the dialog and blocks until EndModal, then returns its result, or -1 if the handle is no
// dialog. The dialog is hidden, not deleted: its controls can still be read until DestroyWindow.
int RunModal(HWND dialog) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr) return -1;
    // The host may have ended the dialog already while handling WM_INITDIALOG; it is then never
    // shown.
    if (d->ended) return d->result;
    // Centre over a visible owner, else in the screen's work area.
    QScreen* screen = d->owner && d->owner->isVisible() ? d->owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    QRect around = work;
    if (d->owner && d->owner->isVisible() && !d->owner->isMinimized()) around = d->owner->frameGeometry();
    QRect frame(QPoint(0, 0), d->size());
    frame.moveCenter(around.center());
    // Keeps the dialog on the screen: with a work area from 0 to 1919 and a width of 400, a left
    // edge of 1600 becomes 1519. The inner max stops the upper limit from falling below the lower
    // one when the dialog is wider than the area; the left edge then wins.
    frame.moveLeft(std::clamp(frame.left(), work.left(), std::max(work.left(), work.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), work.top(), std::max(work.top(), work.bottom() - frame.height())));
    d->move(frame.topLeft());
    // The owner takes no input while this runs.
    d->setWindowModality(Qt::ApplicationModal);
    if (d->initialFocus) d->initialFocus->setFocus(Qt::TabFocusReason);
    d->show();
    d->raise();
    d->activateWindow();
    // Selected as after a Tab, so typing replaces the old content.
    if (auto* edit = qobject_cast<QLineEdit*>(d->initialFocus.data())) edit->selectAll();
    // Must come before the loop, which does not return until the dialog ends.
    ModalShown(d);
    QEventLoop loop;
    d->loop = &loop;
    // Showing the dialog may already have run code that ended it. A quit sent before exec has no
    // effect, so entering the loop then would block for good.
    if (!d->ended) loop.exec(QEventLoop::DialogExec);
    // The loop is a local object; a later EndModal must not find a pointer to it.
    d->loop = nullptr;
    d->hide();
    if (d->owner && d->owner->isVisible()) d->owner->activateWindow();
    return d->result;
}

// The first call decides the result and later ones are ignored. It only asks the loop to stop, so
// RunModal goes on after the current handler has returned.
void EndModal(HWND dialog, int result) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr || d->ended) return;
    d->ended = true;
    d->result = result;
    if (d->loop) d->loop->quit();
}

void DestroyWindow(HWND window) {
    if (DialogWindow* d = AsDialog(window)) {
        // Timers stop before the host is told, so none of them is left when it handles WM_DESTROY.
        // An id of 0 marks a timer without a Qt timer behind it.
        for (const auto& [id, qtId] : d->timers) {
            if (qtId != 0) d->killTimer(qtId);
        }
        d->timers.clear();
        // Sent while the dialog and its controls still exist, so the host can read them one last
        // time.
        d->host->WindowProc(WM_DESTROY, 0, 0);
        delete d;
        return;
    }
    delete W(window);
}

// Handles the keyboard rules common to dialogs. TRUE means the key is used up and must not be
// passed on to the control as well.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr || msg == nullptr || msg->message != WM_KEYDOWN) return FALSE;
    QWidget* target = W(msg->hwnd);
    // Accepts keys aimed at the dialog itself or at a control in it; those of another dialog are
    // left alone.
    if (target != d && DialogOf(target) != d) return FALSE;
    const bool ctrl = g_modifiers & Qt::ControlModifier;
    switch (msg->wParam) {
    case VK_TAB: {
        if (ctrl) return FALSE;
        // Goes backwards when Shift was held at this key press. The key counts as used even if
        // there is no stop to move to.
        QWidget* next = d->NextTabStop(QApplication::focusWidget(), !(g_modifiers & Qt::ShiftModifier));
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(next)) edit->selectAll();
        }
        return TRUE;
    }
    case VK_RETURN: {
        QWidget* focus = QApplication::focusWidget();
        const ControlRecord* r = Record(focus);
        const bool pushButton = qobject_cast<QPushButton*>(focus) != nullptr && r != nullptr;
        // Enter presses the push button that has the focus; from any other control, such as an
        // edit field, it presses the default button and names no sender.
        d->SendCommand(pushButton ? r->id : d->DefaultButtonId(), pushButton ? focus : nullptr);
        return TRUE;
    }
    case VK_ESCAPE:
        // Escape sends the cancel command even if the dialog has no such button.
        d->SendCommand(IDCANCEL, W(GetDlgItem(dialog, IDCANCEL)));
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return 0;
    switch (message) {
    case WM_SYSCOMMAND:
        // Windows keeps the low four bits of a system command for itself, so they are masked off
        // before comparing: 0xF063 is still SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: d->SendCommand(IDCANCEL, W(GetDlgItem(window, IDCANCEL))); break;
        case SC_MINIMIZE: d->showMinimized(); break;
        case SC_RESTORE: d->showNormal(); break;
        case SC_KEYMENU: d->ShowSystemMenu(d->mapToGlobal(QPoint(0, 0))); break;
        default: break;
        }
        return 0;
    case WM_SETICON: {
        // The previous handle is the return value, so it has to be read before the new one takes
        // its place.
        HICON old = wParam == ICON_BIG ? d->bigIcon : d->smallIcon;
        (wParam == ICON_BIG ? d->bigIcon : d->smallIcon) = reinterpret_cast<HICON>(lParam);
        QIcon combined;
        // The window icon is rebuilt from both handles each time, so setting one size keeps the
        // other. The handles are pointers to QIcon, as LoadIcon returns them.
        if (d->bigIcon) combined.addPixmap(reinterpret_cast<QIcon*>(d->bigIcon)->pixmap(32, 32));
        if (d->smallIcon) combined.addPixmap(reinterpret_cast<QIcon*>(d->smallIcon)->pixmap(16, 16));
        d->setWindowIcon(combined);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_CLOSE:
        // Closing is only a request: the host gets the cancel command and decides whether the
        // dialog ends.
        d->SendCommand(IDCANCEL, W(GetDlgItem(window, IDCANCEL)));
        return 0;
    default:
        // Painting, the icon background and the rest: Qt does its own.
        return 0;
    }
}

// Searches the controls in their stored order, so where several share an id the first one is
// found.
HWND GetDlgItem(HWND dialog, int id) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr) return nullptr;
    for (QWidget* w : d->controls) {
        if (Record(w)->id == id) return H(w);
    }
    return nullptr;
}

int GetDlgCtrlID(HWND control) {
    const ControlRecord* r = Record(W(control));
    return r ? r->id : 0;
}

// Climbs from the window's parent, so a window is not its own child. The climb ends at the first
// top-level window, after comparing it, so a dialog is not taken for a child of the window that
// owns it.
bool IsChild(HWND parent, HWND window) {
    if (parent == nullptr || window == nullptr) return false;
    for (QWidget* p = W(window)->parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (p == W(parent)) return true;
        if (p->isWindow()) break;
    }
    return false;
}

// What counts as the text depends on the widget. A message box gives its message, not its title; a
// type not listed falls through to the window title.
std::string GetWindowText(HWND window) {
    QWidget* w = W(window);
    if (w == nullptr) return {};
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return S(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return S(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) return S(group->title());
    if (auto* label = qobject_cast<QLabel*>(w)) return S(label->text());
    if (auto* box = qobject_cast<QMessageBox*>(w)) return S(box->text());
    return S(w->windowTitle());
}

void SetWindowText(HWND window, const std::string& text) {
    QWidget* w = W(window);
    if (w == nullptr) return;
    const QString t = Q(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(t);
        edit->setCursorPosition(0);  // a long text shows its beginning
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(t);
    else if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(t);
    else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(t);
    else w->setWindowTitle(t);
    // Each write counts, even one that leaves the text as it was.
    if (Hooks().active) ++Hooks().textWrites[w];  // counted for tests only
}

// Delivers the message at once, according to what the widget is, and returns the answer. A
// dialog's messages go to its host; a message that a control does not know gives 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* w = W(window);
    if (w == nullptr) return 0;
    if (DialogWindow* d = AsDialog(window)) return d->host->WindowProc(message, wParam, lParam);
    if (auto* tip = dynamic_cast<ToolTipWindow*>(w)) return tip->Handle(message, wParam, lParam);
    if (auto* upDown = dynamic_cast<UpDown*>(w)) return upDown->Handle(message, wParam, lParam);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (message == BM_GETCHECK) {
            const Qt::CheckState s = check->checkState();
            return s == Qt::Checked ? BST_CHECKED : s == Qt::PartiallyChecked ? 2 : BST_UNCHECKED;
        }
        if (message == BM_SETCHECK) {
            // The third state, 2, is switched on only while it is being set. Setting checked or
            // unchecked turns it off, so the user's clicks cannot reach it.
            check->setTristate(wParam == 2);
            check->setCheckState(wParam == BST_CHECKED ? Qt::Checked : wParam == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        return 0;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (message == EM_SETSEL) {
            // A start of -1 arrives as a huge unsigned number; the signed cast restores it. Then 0
            // and -1 select everything, a start of -1 selects nothing, and 2 and 5 select three
            // characters from position 2.
            const int from = static_cast<int>(static_cast<std::intptr_t>(wParam));
            const int to = static_cast<int>(lParam);
            if (from == 0 && to == -1) edit->selectAll();
            else if (from == -1) edit->deselect();
            else edit->setSelection(from, to - from);
        }
        return 0;
    }
    return 0;
}

void SetFocus(HWND window) {
    QWidget* w = W(window);
    if (w == nullptr) return;
    // Focusing a control of an inactive window activates that window.
    if (!w->isActiveWindow()) w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

HWND GetFocus() { return H(QApplication::focusWidget()); }

bool IsEditControl(HWND window) { return qobject_cast<QLineEdit*>(W(window)) != nullptr; }
bool IsIconic(HWND window) { return W(window) && W(window)->isMinimized(); }

RECT GetClientRect(HWND window) {
    QWidget* w = W(window);
    return w ? RECT{0, 0, w->width(), w->height()} : RECT{};
}

// Only the icon size is answered, which DrawIcon relies on; any other index gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    default: return 0;
    }
}

// Tells what was held at the last translated event, which matches the message being handled even
// if the key has been released since.
bool GetKeyState(WPARAM vk) {
    switch (vk) {
    case VK_SHIFT: return g_modifiers & Qt::ShiftModifier;
    case VK_CONTROL: return g_modifiers & Qt::ControlModifier;
    case VK_MENU: return g_modifiers & Qt::AltModifier;
    default: return false;
    }
}

void SetAccessibleName(HWND window, const std::string& name) {
    if (QWidget* w = W(window)) w->setAccessibleName(Q(name));
}

// The active modal window is returned whoever owns it; without one, the window passed in comes
// back.
HWND GetLastActivePopup(HWND window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? H(modal) : window;
}

// One painter at a time: a second call gets null until EndPaint. Qt allows painting on a widget
// only during its paint event, so the pair belongs inside one.
HDC BeginPaint(HWND window) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr || d->painter != nullptr) return nullptr;
    d->painter = new QPainter(d);
    return reinterpret_cast<HDC>(d->painter);
}

void EndPaint(HWND window, HDC) {
    if (DialogWindow* d = AsDialog(window)) {
        // Deleting the painter finishes the drawing, which must happen before the paint event
        // returns.
        delete d->painter;
        d->painter = nullptr;
    }
}

void DrawIcon(HDC dc, int x, int y, HICON icon) {
    if (dc == nullptr || icon == nullptr) return;
    const int size = GetSystemMetrics(SM_CXICON);
    reinterpret_cast<QPainter*>(dc)->drawPixmap(x, y, reinterpret_cast<QIcon*>(icon)->pixmap(size, size));
}

bool SetTimer(HWND window, UINT_PTR id, UINT milliseconds) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return false;
    // Setting an id again replaces its timer; without this the old Qt timer would run on with its
    // number lost.
    KillTimer(window, id);
    // With real timers off, the id is still recorded, with 0, so KillTimer finds it although
    // nothing fires by itself.
    d->timers[id] = Hooks().realTimers ? d->startTimer(static_cast<int>(milliseconds)) : 0;
    return true;
}

bool KillTimer(HWND window, UINT_PTR id) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return false;
    const auto it = d->timers.find(id);
    if (it == d->timers.end()) return false;
    if (it->second != 0) d->killTimer(it->second);
    d->timers.erase(it);
    return true;
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr || !d->hasSystemMenu) return nullptr;
    if (revert) {
        d->ResetSystemMenu();
        return nullptr;
    }
    // The handle is the address of the dialog's own item list, so it is good only while the dialog
    // lives. AppendMenu turns it back into that list.
    return reinterpret_cast<HMENU>(&d->systemMenu);
}

bool AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
    if (menu == nullptr) return false;
    reinterpret_cast<std::vector<MenuItem>*>(menu)->push_back(
        {flags, id, (flags & MF_SEPARATOR) ? QString() : QString::fromLatin1(text ? text : "")});
    return true;
}

// Each icon is loaded once and then shared, so callers must not delete it. A failure is not
// remembered, and the next call tries again.
HICON LoadIcon(int id) {
    static std::map<int, QIcon*> loaded;  // shared for the program's life
    if (const auto it = loaded.find(id); it != loaded.end()) return reinterpret_cast<HICON>(it->second);
    const IconResource* res = FindIconResource(id);
    if (res == nullptr || res->count == 0) return nullptr;
    auto* icon = new QIcon;
    QList<QSize> have;
    for (int i = 0; i < res->count; ++i) {
        const QPixmap image(QStringLiteral(":/yearwise/icon/") + QString::fromLatin1(res->files[i]));
        if (image.isNull() || have.contains(image.size())) continue;  // best image of each size first
        have.append(image.size());
        icon->addPixmap(image);
    }
    // No image could be read: the caller gets null instead of a handle to an empty icon.
    if (icon->isNull()) {
        delete icon;
        return nullptr;
    }
    loaded[id] = icon;
    return reinterpret_cast<HICON>(icon);
}

HWND CreateToolTipWindow(HWND owner, DWORD) {
    // The owner's top-level window becomes the parent and deletes the tip with itself; without an
    // owner, DestroyWindow has to.
    return H(new ToolTipWindow(owner ? W(owner)->window() : nullptr));
}

int MessageBox(HWND owner, const std::string& text, const std::string& title, UINT type) {
    const QMessageBox::Icon icon = (type & MB_ICONMASK) == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, Q(title), Q(text), QMessageBox::Ok, owner ? W(owner)->window() : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    // As on Windows, the control that had the focus gets it back when the box closes.
    const QPointer<QWidget> hadFocus = QApplication::focusWidget();
    ModalShown(&box);
    box.exec();
    // The control may have been destroyed while the box was open, which the guarded pointer shows.
    // Its window is activated first, so that the focus takes effect.
    if (hadFocus) {
        hadFocus->window()->activateWindow();
        hadFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return IDOK;
}

namespace {
bool DesktopHelp(HWND owner, const std::string& file, UINT, DWORD context) {
    // No WinHelp here: the help pages beside the program, in the desktop's viewer.
    QFileInfo hlp(QString::fromStdString(file));
    // Only the last suffix is replaced: guide.v2.hlp leads to guide.v2.html in the same folder.
    const QString html = hlp.dir().filePath(hlp.completeBaseName() + QStringLiteral(".html"));
    if (!QFileInfo::exists(html)) {
        MessageBox(owner, "Cannot find the help file " + html.toStdString() + ".", "Help",
                   MB_OK | MB_ICONEXCLAMATION);
        // True although no page opened, because the user has already been told here.
        return true;
    }
    QUrl url = QUrl::fromLocalFile(html);
    // The context number becomes a lower-case hexadecimal anchor: 26 gives context-1a.
    url.setFragment(QStringLiteral("context-") + QString::number(context, 16));
    // True means that the viewer's launcher started, not that the page was shown.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

HelpEngine& Engine() {
    static HelpEngine engine;
    return engine;
}
}  // namespace

// An installed engine takes over completely and its answer is returned; while it is empty, the
// desktop's viewer is used. Passing an empty engine to SetHelpEngine brings that back.
bool WinHelp(HWND owner, const std::string& file, UINT command, DWORD context) {
    return Engine() ? Engine()(owner, file, command, context) : DesktopHelp(owner, file, command, context);
}

void SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }

}  // namespace ws
