/*
 * Turns Qt events into messages for the dialog's host. The constructor builds the controls from
 * the template and puts one event filter on the dialog and on each control; the filter translates
 * input, offers it to the host's PreTranslateMessage and then lets Qt deliver what nobody took.
 * Clicks and command keys meet in SendCommand, timer ticks in DeliverTimer. RunModal spins its own
 * event loop until EndModal sets m_ended, a flag that also silences late close requests.
 */
#include "QtDialogWindow.h"

#include "QtControlFactory.h"
#include "QtDialogKeys.h"
#include "QtDialogUnits.h"
#include "QtFieldEdit.h"
#include "QtUpDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWindow>

namespace qtws {


DialogWindow* AsDialog(HWND h) { return ExactCast<DialogWindow>(ToNative(h)); }

// The search begins with `w` itself, so a dialog is its own answer, and a null `w` gives nullptr.
DialogWindow* DialogOf(QWidget* w) {
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (auto* d = ExactCast<DialogWindow>(p)) return d;
    }
    return nullptr;
}

void ForgetBackdrops(QWidget* changed) {
    DialogWindow* d = DialogOf(changed);
    if (d == nullptr) return;
    for (QWidget* w : d->Controls()) {
        auto* field = dynamic_cast<FieldEdit*>(w);
        // Fields that do not overlap the changed control keep their cached picture, as taking a
        // new one renders the siblings again.
        if (field == nullptr || field == changed || !field->geometry().intersects(changed->geometry())) continue;
        field->ForgetBackdrop();
        field->update();
    }
}

// The template is kept by reference, not copied, so it must outlive the dialog.
DialogWindow::DialogWindow(const DialogTemplate& t, QWidget* ownerWidget, DialogHost* h)
    : QDialog(ownerWidget),
      m_host(h),
      m_tmpl(t),
      m_menu(this, h, Has(t.style, WS_SYSMENU), (t.style & WS_MINIMIZEBOX) != 0),
      m_owner(ownerWidget) {
    Qt::WindowFlags flags = (ownerWidget ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if (Has(t.style, WS_CAPTION)) flags |= Qt::WindowTitleHint;
    if (Has(t.style, WS_SYSMENU)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(t.style, WS_SYSMENU | WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(Q(t.caption));
    setSizeGripEnabled(false);
    setMouseTracking(true);
    const QFont font = TemplateFont(t);
    setFont(font);
    // The order matters from here on: the base units come from the font, and both the client size
    // and the controls' places are computed from the base units.
    m_baseUnits = MeasureBaseUnits(font);
    const QRect client = MapDialogRect(0, 0, t.cx, t.cy);
    // Minimum and maximum alike: no window manager offers to resize or
    // maximize it.
    m_fixedSize = client.size();
    setFixedSize(m_fixedSize);
    BuildControls();
    installEventFilter(this);
}

DialogWindow::~DialogWindow() {
    for (QWidget* c : m_controls) DropRecord(c);
}

// With base units of 7 by 15, a width of 50 units becomes 50 * 7 / 4 = 87.5, rounded to 88 pixels,
// and a height of 14 becomes 14 * 15 / 8 = 26.25, rounded to 26.
QRect DialogWindow::MapDialogRect(int x, int y, int cx, int cy) const {
    return DialogUnitsToPixels(m_baseUnits, x, y, cx, cy);
}

void DialogWindow::BuildControls() {
    const ControlLinks links = LinkControls(m_tmpl);
    for (int i = 0; i < m_tmpl.controlCount; ++i) {
        const ControlTemplate& c = m_tmpl.controls[i];
        const ControlKind kind = links.controls[static_cast<std::size_t>(i)].kind;
        QWidget* w = MakeControl(c, kind, this, m_baseUnits, [this](int id, QWidget* control) { SendCommand(id, control); });
        // A control marked with this property keeps the geometry it already has.
        if (!w->property("yw.sized").toBool()) w->setGeometry(MapDialogRect(c.x, c.y, c.cx, c.cy));
        w->setVisible(Has(c.style, WS_VISIBLE));
        w->setEnabled(!Has(c.style, WS_DISABLED));
        w->setMouseTracking(true);
        w->installEventFilter(this);
        // One widget is added per template entry, none skipped, so an index in m_controls is also
        // the index in the template and in the links.
        m_controls.push_back(w);
        // Ids may repeat; the first control keeps the id in the lookup.
        if (!m_byId.contains(c.id)) m_byId.insert(c.id, w);
    }
    // Ties refer to controls by index, so they wait until the whole list exists.
    TieControls(m_controls, links);
    if (links.defaultButton >= 0) m_defaultButtonId = m_tmpl.controls[links.defaultButton].id;
}

// The low word of wParam holds the id and the high word the notification. `control` may be null
// when no control stands behind the command.
void DialogWindow::SendCommand(int id, QWidget* control) {
    m_host->WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void DialogWindow::DeliverTimer(UINT_PTR id) {
    MSG msg{ToHandle(this), WM_TIMER, id, 0, {}};
    // As with input, the host's pre-translation sees the tick first and may swallow it.
    if (!m_host->PreTranslateMessage(&msg)) m_host->WindowProc(WM_TIMER, id, 0);
}

void DialogWindow::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == event->timerId()) {
            DeliverTimer(id);
            // The host may set or kill timers during the tick and so change m_timers; the loop
            // must not go on after the call.
            return;
        }
    }
    QDialog::timerEvent(event);
}

// Static texts, frames and group boxes take no mouse input: the window
// under them gets it, as with the window system's transparent hit test.
bool DialogWindow::TransparentToMouse(const QWidget* control) {
    switch (Kind(control)) {
    case ControlKind::Label:
    case ControlKind::Separator:
    case ControlKind::Icon:
    case ControlKind::Line:
    case ControlKind::GroupBox: return true;
    default: return false;
    }
}

// Qt hands input that a child ignored on to its parent; the window system
// gives each message to one window only, so such events are not the
// dialog's own.
bool DialogWindow::PropagatedFromChild(QEvent* event) const {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        QWidget* focus = QApplication::focusWidget();
        // With the focus in a child, the key was offered to that child first and is here for the
        // second time.
        return focus != nullptr && focus != this && isAncestorOf(focus);
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The deepest child may be an inner part of a control, so the walk goes up to the first
        // widget with a record. Over a label or a group box the answer is false, and the dialog
        // treats the mouse event as its own.
        for (QWidget* child = childAt(static_cast<QMouseEvent*>(event)->position().toPoint()); child != nullptr && child != this;
             child = child->parentWidget()) {
            if (Record(child) != nullptr) return !TransparentToMouse(child);
        }
        return false;
    default:
        return false;
    }
}

// Returning true ends the event here; false lets Qt deliver it to the watched object.
bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // The window paints and pushes its first frame on this event; the
        // icons follow at once, before anything else runs.
        static_cast<QObject*>(watched)->event(event);
        // An expose event also comes when a window stops showing, so the filter stays on until the
        // window is really exposed, then goes for good.
        if (windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            m_firstFrameShown = true;
            ApplyIcons();
        }
        // The event was already delivered by hand above; passing it on would handle it twice.
        return true;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr) return false;
    if (target == this && PropagatedFromChild(event)) return false;
    const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease;
    if (target != this && mouse && TransparentToMouse(target)) return false;
    if (event->type() == QEvent::Shortcut && PressAccessKey(target, *static_cast<QShortcutEvent*>(event))) return true;
    if (event->type() == QEvent::ContextMenu) {
        // Right-click or the Menu key, wherever it lands in the window.
        m_menu.ShowContext(static_cast<QContextMenuEvent*>(event)->globalPos(), target);
        return true;
    }
    MSG msg;
    if (!Translate(target, event, msg)) return false;
    // The host's handler may destroy the target. The guarded pointer notices, and returning true
    // then keeps Qt from delivering the event to a deleted widget.
    QPointer<QWidget> alive(target);
    if (m_host->PreTranslateMessage(&msg)) return true;
    if (!alive) return true;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        return HandleKeyLeftAlone(*this, target, *static_cast<QKeyEvent*>(event), msg);
    return false;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // The dialog keys were handled before dispatch; keep QDialog's own
    // Enter and Escape handling out.
    event->accept();
}

// Minimizing and restoring reach the dialog as WM_SIZE, as from the
// Windows dialog manager.
void DialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    ContinueRefusal();
    const WPARAM type = isMinimized() ? SIZE_MINIMIZED : isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    // The low word of lParam is the width and the high word the height: 300 by 200 gives 200 *
    // 65536 + 300.
    m_host->WindowProc(WM_SIZE, type, MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // Qt would hide the window on an accepted close, so the event is refused and the host is asked
    // instead.
    event->ignore();
    if (!m_ended) m_host->WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
}

// QDialog's own way out would hide the window and leave the modal loop running; it becomes an
// IDCANCEL command instead.
void DialogWindow::reject() {
    if (!m_ended) SendCommand(IDCANCEL, nullptr);
}

void DialogWindow::paintEvent(QPaintEvent*) {
    // The host paints during this call, through BeginPaint and EndPaint, since Qt allows painting
    // on a widget only inside its paint event.
    m_host->WindowProc(WM_PAINT, 0, 0);
}

void DialogWindow::SetTimer(UINT_PTR id, std::uint32_t milliseconds) {
    // Setting an id again replaces its timer; without this the old Qt timer would run on with no
    // entry to stop it by.
    KillTimer(id);
    m_timers[id] = ws::TimersTick() ? startTimer(static_cast<int>(milliseconds)) : 0;
}

bool DialogWindow::KillTimer(UINT_PTR id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end()) return false;
    if (it->second != 0) killTimer(it->second);
    m_timers.erase(it);
    return true;
}

void DialogWindow::KillTimers() {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId != 0) killTimer(qtId);
    }
    m_timers.clear();
}

int DialogWindow::RunModal(bool centre) {
    // The host may have ended the dialog before its run, such as during WM_INITDIALOG; the window
    // is then never shown.
    if (m_ended) return m_result;
    m_centring = {};
    if (centre) m_centring.Start(this, m_owner);
    // The owner takes no input while this runs. A dialog without owner has
    // nothing to block and carries no modal hint for the window manager;
    // windows of their own, such as the help window, stay usable.
    setWindowModality(m_owner ? Qt::WindowModal : Qt::NonModal);
    if (m_initialFocus) m_initialFocus->setFocus(Qt::TabFocusReason);
    show();
    // The native window is sure to exist only after show(), so what depends on its handle comes
    // after that.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::windowStateChanged, this, &DialogWindow::RefuseMaximized, Qt::UniqueConnection);
    WatchFirstFrame();
    raise();
    activateWindow();
    if (auto* edit = qobject_cast<QLineEdit*>(m_initialFocus.data())) edit->selectAll();
    if (ws::TestObserver* o = ws::Observer()) o->ModalShown(ToHandle(this));
    QEventLoop loop;
    m_loop = &loop;
    // Showing the window already sends messages to the host, which may end the dialog. Quitting a
    // loop that has not started has no effect, so the flag is checked again or exec would wait for
    // an end that has passed.
    if (!m_ended) loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    hide();
    // The owner is held by a guarded pointer, as it may be gone by the time the loop returns.
    if (m_owner && m_owner->isVisible()) m_owner->activateWindow();
    return m_result;
}

void DialogWindow::EndModal(int result) {
    // The first result stands; later calls change nothing.
    if (m_ended) return;
    m_ended = true;
    m_result = result;
    if (m_loop) m_loop->quit();
}

ws::Painter DialogWindow::BeginPaint() {
    // A second BeginPaint before EndPaint gets nullptr, and the first painter stays in use.
    if (m_painter != nullptr) return nullptr;
    m_painter = new ws::PaintObject(this);
    return m_painter;
}

void DialogWindow::EndPaint() {
    delete m_painter;
    m_painter = nullptr;
}

}  // namespace qtws
