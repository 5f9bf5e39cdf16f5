// The test driver on Qt: real input events through QTest, real windows.
#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtUpDown.h"
#include "TestDriverCore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

using namespace qtws;

namespace testdriver {

namespace {
Qt::KeyboardModifiers Mods(bool shift, bool ctrl, bool alt) {
    Qt::KeyboardModifiers m;
    if (shift) m |= Qt::ShiftModifier;
    if (ctrl) m |= Qt::ControlModifier;
    if (alt) m |= Qt::AltModifier;
    return m;
}

// The reverse of VirtualKey in the input code, for the keys the driver presses. Shift+Tab has to
// go out as Backtab, since that is how Qt reports it.
Qt::Key QtKey(WPARAM vk, bool shift) {
    switch (vk) {
    case VK_TAB: return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_APPS: return Qt::Key_Menu;
    default: break;
    }
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(vk - VK_F1));
    // Letters and digits have the same code on both sides and pass unchanged.
    return static_cast<Qt::Key>(vk);
}
}  // namespace

namespace {
// Watches the back end for the core and holds what only Qt has to offer.
class QtPart : public ws::TestObserver, public DriverBackEnd {
public:
    // Notices counted per control; ChangeWouldBeAnnounced compares the count before and after a
    // notice of its own.
    QHash<QObject*, int> noticesPassedOn;
    // Guarded, so it reads null once the tip is destroyed. Only the latest tip created is
    // remembered.
    QPointer<ToolTipWindow> lastToolTip;

    void ModalShown(HWND window) override;
    void TextWritten(HWND control) override { Core().TextWritten(control); }
    void NoticePassedOn(HWND control) override { ++noticesPassedOn[ToNative(control)]; }
    void Announced(const std::string& text) override { Core().Announced(text); }
    void ToolTipCreated(HWND tip) override { lastToolTip = ExactCast<ToolTipWindow>(ToNative(tip)); }
    bool RealTimers() const override { return Core().RealTimers(); }

    void Attach() override { ws::SetObserver(this); }
    bool Activate(HWND window) override;
    void DismissMessageBox(HWND box) override {
        // done() ends the box's exec() as if OK had been chosen. A window that is no message box
        // is left alone.
        if (auto* b = qobject_cast<QMessageBox*>(ToNative(box))) b->done(QMessageBox::Ok);
    }
};

QtPart& Part() {
    // Built at first use and kept for the whole run, so the observer and the driver functions
    // share the same counts and tool tip.
    static QtPart part;
    return part;
}

void QtPart::ModalShown(HWND window) {
    // The step runs once the window's own loop has started.
    QPointer<QWidget> w(ToNative(window));
    // ShowMessageBox reports the box before it calls exec(), so the zero timer fires only when
    // that loop takes events. With the window as its context, the timer is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, w, [w] {
        if (w) Core().ModalReady(ToHandle(w));
    });
}

// Input goes to the active window: let the window system activate it first.
bool QtPart::Activate(HWND window) {
    // Handling events may destroy the window, so it is watched through a guarded pointer and
    // checked again after the wait.
    QPointer<QWidget> w(ToNative(window));
    QElapsedTimer waited;
    waited.start();
    while (w && !w->isActiveWindow() && waited.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!w) return false;
    // If half a second passes without activation by the window system, Qt is told directly. The
    // result is still true; false means the window is gone.
    if (!w->isActiveWindow()) QApplication::setActiveWindow(w);
    return true;
}
}  // namespace

DriverBackEnd& TheBackEnd() { return Part(); }

const char* BackendName() { return "qt"; }

// Keys for a window go to its control with the focus, as typing does.
QWidget* KeyTarget(HWND target) {
    QWidget* w = ToNative(target);
    QWidget* focus = QApplication::focusWidget();
    // Only a top-level target is redirected, and only to a focus inside it. A control named as the
    // target gets the key itself, focused or not.
    if (w->isWindow() && focus != nullptr && w->isAncestorOf(focus)) return focus;
    return w;
}

void PressKey(HWND target, WPARAM vk, bool shift, bool ctrl, bool alt) {
    QWidget* receiver = KeyTarget(target);
    QTest::keyClick(receiver, QtKey(vk, shift), Mods(shift, ctrl, alt));
    if (vk == VK_APPS) {
        // The X11 platform follows a Menu key press with a context-menu event
        // for the focus widget; QTest's key clicks do not.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, receiver->rect().center(),
                               receiver->mapToGlobal(receiver->rect().center()), Mods(shift, ctrl, alt));
        QApplication::sendEvent(receiver, &menu);
    }
}

void TypeText(HWND target, const std::string& text) { QTest::keyClicks(ToNative(target), Q(text)); }

void PasteText(HWND edit, const std::string& text) {
    QApplication::clipboard()->setText(Q(text));
    // The field needs the focus before Ctrl+V arrives. The text stays on the clipboard afterwards.
    ToNative(edit)->setFocus();
    QTest::keyClick(ToNative(edit), Qt::Key_V, Qt::ControlModifier);
}

void Click(HWND control) { QTest::mouseClick(ToNative(control), Qt::LeftButton); }

void ClickUpDown(HWND upDown, bool up) {
    QWidget* w = ToNative(upDown);
    // Aims at the middle of the upper or lower half: at a height of 20, up clicks at y = 5 and
    // down at y = 15.
    const QPoint at(w->width() / 2, up ? w->height() / 4 : w->height() * 3 / 4);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void RightClick(HWND window, POINT at) {
    QWidget* w = ToNative(window);
    const QPoint local(at.x, at.y);
    QTest::mouseClick(w, Qt::RightButton, {}, local);
    // A real right-click also brings a context-menu event from the window
    // system, which QTest's widget clicks do not make: the widget under
    // the pointer gets it.
    QWidget* under = w->childAt(local);
    // childAt gives null where the point is on the window's own background; the window then gets
    // the event.
    QWidget* receiver = under ? under : w;
    // The event carries the position in the receiver's own coordinates, not the window's, so the
    // point is mapped again.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, receiver->mapFrom(w, local), w->mapToGlobal(local));
    QApplication::sendEvent(receiver, &menu);
}

void PointerRestsOn(HWND control) {
    const QPoint center = ToNative(control)->rect().center();
    PointerRestsOn(control, POINT{center.x(), center.y()});
}

void PointerRestsOn(HWND control, POINT at) {
    QWidget* w = ToNative(control);
    QTest::mouseMove(w, QPoint(at.x, at.y));
    // The move has to be handled first, so that a tip which starts its rest timer on it has done
    // so before the check below.
    ProcessEvents();
    if (ToolTipWindow* tip = Part().lastToolTip) {
        if (tip->rest.isActive()) {
            // The rest time is cut short instead of waited out. Stopping the timer first keeps it
            // from firing later for the same rest.
            tip->rest.stop();
            tip->ShowIfResting();
        }
    }
}

// Goes through the window's close event, as the title bar's button does, so the window can still
// refuse.
void CloseBox(HWND window) { ToNative(window)->close(); }

void Minimize(HWND window) {
    ToNative(window)->showMinimized();
    QApplication::processEvents();
}

void Restore(HWND window) {
    ToNative(window)->showNormal();
    QApplication::processEvents();
}

void ProcessEvents() { QApplication::processEvents(); }

void FireTimer(HWND window, UINT_PTR id) {
    // Delivers at once, without waiting for the interval, but only for a timer that is set; any
    // other id does nothing.
    if (DialogWindow* d = AsDialog(window); d && d->HasTimer(id)) d->DeliverTimer(id);
}

bool TimerRunning(HWND window, UINT_PTR id) {
    DialogWindow* d = AsDialog(window);
    return d && d->HasTimer(id) != 0;
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> out;
    if (DialogWindow* d = AsDialog(dialog)) {
        for (QWidget* w : d->Controls()) out.push_back(ToHandle(w));
    }
    return out;
}

ControlInfo Describe(HWND control) {
    QWidget* w = ToNative(control);
    // A widget without a record is still described, with id, class and styles left at zero or
    // empty.
    const ControlRecord* r = Record(w);
    ControlInfo info{};
    info.id = r ? r->id : 0;
    info.cls = r ? S(r->cls) : std::string();
    info.style = r ? r->style : 0;
    info.exStyle = r ? r->exStyle : 0;
    info.text = ws::GetText(control);
    const QRect g = w->geometry();
    // The rectangle is relative to the parent, and its right and bottom edges lie one past the
    // last pixel: left 10 and width 50 give 60.
    info.rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    // Asks whether the control would show if its window did, so a control in a window not yet
    // shown still counts as visible.
    info.visible = w->isVisibleTo(w->window());
    // This is the name a screen reader would be given, which Qt may derive from a label or the
    // text; givenName below is only what was set on the widget itself.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
        info.accessibleName = S(a->text(QAccessible::Name));
    info.givenName = S(w->accessibleName());
    info.givenNameTaken = true;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        info.rightAligned = edit->alignment() & Qt::AlignRight;
        info.hasBorder = edit->hasFrame();
        info.readOnly = edit->isReadOnly();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        info.rightAligned = label->alignment() & Qt::AlignRight;
        info.hasImage = !label->pixmap().isNull();
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) info.checked = check->isChecked();
    return info;
}

POINT DialogBaseUnits(HWND dialog) {
    DialogWindow* d = AsDialog(dialog);
    return d ? POINT{d->BaseUnits().x(), d->BaseUnits().y()} : POINT{};
}

std::string Title(HWND window) { return S(ToNative(window)->windowTitle()); }

bool HasIcon(HWND window, int size) {
    const QIcon icon = ToNative(window)->windowIcon();
    // Only an exact size counts; an icon that Qt would scale to fit does not.
    for (const QSize& s : icon.availableSizes()) {
        if (s == QSize(size, size)) return true;
    }
    return false;
}

HWND Focus() { return ToHandle(QApplication::focusWidget()); }

std::string SelectedText(HWND edit) {
    auto* e = qobject_cast<QLineEdit*>(ToNative(edit));
    return e ? S(e->selectedText()) : std::string();
}

bool AcceptsInput(HWND window) {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal window blocks the others but not itself, so its own controls still accept input.
    return modal == nullptr || modal == ToNative(window)->window();
}

bool IsMinimized(HWND window) { return ToNative(window)->isMinimized(); }

MessageBoxInfo ReadMessageBox(HWND window) {
    MessageBoxInfo info{};
    auto* box = qobject_cast<QMessageBox*>(ToNative(window));
    // For any other window the result stays empty, with isMessageBox false.
    if (box == nullptr) return info;
    info.isMessageBox = true;
    info.title = S(box->windowTitle());
    info.text = S(box->text());
    // Warning is the icon ShowMessageBox picks for MB_ICONEXCLAMATION.
    info.exclamation = box->icon() == QMessageBox::Warning;
    // A button without text is listed as "?", so the number of entries still matches the number of
    // buttons.
    for (QAbstractButton* b : box->buttons()) info.buttons.push_back(S(b->text()).empty() ? "?" : S(b->text()));
    info.owner = ToHandle(box->parentWidget());
    info.modal = box->windowModality() != Qt::NonModal;
    return info;
}

void PressOk(HWND messageBox) {
    if (auto* box = qobject_cast<QMessageBox*>(ToNative(messageBox))) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
    }
}

std::vector<std::string> OpenMenu() {
    std::vector<std::string> items;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return items;
    // Texts come back raw, with the mnemonic sign and the shortcut after the tab, as in
    // "&Close\tAlt+F4". MenuItemGreyed and ChooseMenuItem compare against this same form.
    for (QAction* a : menu->actions()) items.push_back(a->isSeparator() ? "-" : S(a->text()));
    return items;
}

bool MenuItemGreyed(const std::string& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    for (QAction* a : menu->actions())
        if (S(a->text()) == text) return !a->isEnabled();
    // False also means that no menu is open or no item has this text, so it does not prove that
    // the item is enabled.
    return false;
}

void CloseMenu() {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    ProcessEvents();
}

void ChooseMenuItem(const std::string& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions()) {
        if (S(a->text()) == text) {
            // Closed before the trigger, in the order a user's choice follows. Deletion on close
            // is deferred by Qt, so the action is still there to trigger.
            menu->close();
            a->trigger();
            break;
        }
    }
    // SystemMenu queues its commands, so the chosen one runs only when events are handled here.
    ProcessEvents();
}

bool ChangeWouldBeAnnounced(HWND control) {
    // Without a screen reader the toolkit sends no notices at all, so the
    // notice a text change makes is handed to the installed filter directly.
    QWidget* w = ToNative(control);
    // Qt hands out the current handler only when another is installed, so null goes in for a
    // moment and the old one is put straight back, before any early return.
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(filter);
    if (w == nullptr || filter == nullptr) return false;
    const int before = Part().noticesPassedOn.value(w, 0);
    QAccessibleTextUpdateEvent notice(w, 0, QStringLiteral("old"), QStringLiteral("new"));
    filter(&notice);
    // The count rises only if the filter let the notice through; an unchanged count means it was
    // held back.
    return Part().noticesPassedOn.value(w, 0) > before;
}

std::string ClipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? S(clipboard->text(QClipboard::Clipboard)) : std::string();
}

std::string ShownToolTip() {
    ToolTipWindow* tip = Part().lastToolTip;
    return tip ? S(tip->Shown()) : std::string();
}

}  // namespace testdriver

namespace testdriver {
// Events are handled during the wait, so timers and repaints go on.
void Wait(int milliseconds) { QTest::qWait(milliseconds); }
// grab() renders the widget itself, so windows lying over it do not appear in the image. False
// means the file could not be written.
bool SaveImage(HWND window, const std::string& path) { return ToNative(window)->grab().save(QString::fromStdString(path), "PNG"); }
}  // namespace testdriver
