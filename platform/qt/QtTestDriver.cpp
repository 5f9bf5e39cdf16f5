// The test driver on Qt: real input events through QTest, real windows.
#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtUpDown.h"
#include "TestDriver.h"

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

#include <deque>
#include <functional>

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
    return static_cast<Qt::Key>(vk);
}
}  // namespace

// Scripts the modal windows and counts what the tests look at.
class Driver : public TestObserver {
public:
    bool realTimers = false;
    std::deque<std::function<void(HWND)>> modalSteps;
    std::vector<std::string> unexpected;   // modal windows nobody scripted
    QHash<QWidget*, int> textWrites;
    QHash<QObject*, int> noticesPassedOn;
    QPointer<ToolTipWindow> lastToolTip;

    void ModalShown(QWidget* window) override;
    void TextWritten(QWidget* control) override { ++textWrites[control]; }
    void NoticePassedOn(QObject* object) override { ++noticesPassedOn[object]; }
    void ToolTipCreated(ToolTipWindow* tip) override { lastToolTip = tip; }
    bool RealTimers() const override { return realTimers; }
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

void Driver::ModalShown(QWidget* window) {
    QPointer<QWidget> w(window);
    QTimer::singleShot(0, window, [this, w] {
        if (!w) return;
        if (modalSteps.empty()) {
            // Nobody expected this window: note it and close it, so a test
            // fails instead of hanging.
            auto* box = qobject_cast<QMessageBox*>(w);
            unexpected.push_back(S(w->windowTitle()) + ": " + (box ? S(box->text()) : std::string()));
            if (box) box->done(QMessageBox::Ok);
            else if (auto* d = AsDialog(H(w))) ws::EndModal(H(d), IDCANCEL);
            return;
        }
        auto step = std::move(modalSteps.front());
        modalSteps.pop_front();
        // Input goes to the active window: let the window system activate it first.
        QElapsedTimer waited;
        waited.start();
        while (w && !w->isActiveWindow() && waited.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!w) return;
        if (!w->isActiveWindow()) QApplication::setActiveWindow(w);
        step(H(w));
    });
}

const char* BackendName() { return "qt"; }

void Begin(bool realTimers) {
    Driver& d = TheDriver();
    d.realTimers = realTimers;
    d.modalSteps.clear();
    d.unexpected.clear();
    d.textWrites.clear();
    SetObserver(&d);
}

std::vector<std::string> Unexpected() { return TheDriver().unexpected; }

void WhenModal(std::function<void(HWND)> step) { TheDriver().modalSteps.push_back(std::move(step)); }

// Keys for a window go to its control with the focus, as typing does.
QWidget* KeyTarget(HWND target) {
    QWidget* w = W(target);
    QWidget* focus = QApplication::focusWidget();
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

void TypeText(HWND target, const std::string& text) { QTest::keyClicks(W(target), Q(text)); }

void PasteText(HWND edit, const std::string& text) {
    QApplication::clipboard()->setText(Q(text));
    W(edit)->setFocus();
    QTest::keyClick(W(edit), Qt::Key_V, Qt::ControlModifier);
}

void Click(HWND control) { QTest::mouseClick(W(control), Qt::LeftButton); }

void ClickUpDown(HWND upDown, bool up) {
    QWidget* w = W(upDown);
    const QPoint at(w->width() / 2, up ? w->height() / 4 : w->height() * 3 / 4);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

void RightClick(HWND window, POINT at) {
    QWidget* w = W(window);
    const QPoint local(at.x, at.y);
    QTest::mouseClick(w, Qt::RightButton, {}, local);
    // A real right-click also brings a context-menu event from the window
    // system, which QTest's widget clicks do not make: the widget under
    // the pointer gets it.
    QWidget* under = w->childAt(local);
    QWidget* receiver = under ? under : w;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, receiver->mapFrom(w, local), w->mapToGlobal(local));
    QApplication::sendEvent(receiver, &menu);
}

void PointerRestsOn(HWND control) {
    const QPoint center = W(control)->rect().center();
    PointerRestsOn(control, POINT{center.x(), center.y()});
}

void PointerRestsOn(HWND control, POINT at) {
    QWidget* w = W(control);
    QTest::mouseMove(w, QPoint(at.x, at.y));
    ProcessEvents();
    if (ToolTipWindow* tip = TheDriver().lastToolTip) {
        if (tip->rest.isActive()) {
            tip->rest.stop();
            tip->ShowIfResting();
        }
    }
}

void CloseBox(HWND window) { W(window)->close(); }

void Minimize(HWND window) {
    W(window)->showMinimized();
    QApplication::processEvents();
}

void Restore(HWND window) {
    W(window)->showNormal();
    QApplication::processEvents();
}

void ProcessEvents() { QApplication::processEvents(); }

void FireTimer(HWND window, UINT_PTR id) {
    if (DialogWindow* d = AsDialog(window); d && d->HasTimer(id)) d->DeliverTimer(id);
}

bool TimerRunning(HWND window, UINT_PTR id) {
    DialogWindow* d = AsDialog(window);
    return d && d->HasTimer(id) != 0;
}

std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> out;
    if (DialogWindow* d = AsDialog(dialog)) {
        for (QWidget* w : d->Controls()) out.push_back(H(w));
    }
    return out;
}

ControlInfo Describe(HWND control) {
    QWidget* w = W(control);
    const ControlRecord* r = Record(w);
    ControlInfo info{};
    info.id = r ? r->id : 0;
    info.cls = r ? S(r->cls) : std::string();
    info.style = r ? r->style : 0;
    info.exStyle = r ? r->exStyle : 0;
    info.text = ws::GetText(control);
    const QRect g = w->geometry();
    info.rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    info.visible = w->isVisibleTo(w->window());
    info.accessibleName = S(w->accessibleName());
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

RECT ClientSize(HWND dialog) { return ws::GetClientRect(dialog); }
std::string Title(HWND window) { return S(W(window)->windowTitle()); }

bool HasIcon(HWND window, int size) {
    const QIcon icon = W(window)->windowIcon();
    for (const QSize& s : icon.availableSizes()) {
        if (s == QSize(size, size)) return true;
    }
    return false;
}

HWND Focus() { return H(QApplication::focusWidget()); }

std::string SelectedText(HWND edit) {
    auto* e = qobject_cast<QLineEdit*>(W(edit));
    return e ? S(e->selectedText()) : std::string();
}

bool AcceptsInput(HWND window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == W(window)->window();
}

bool IsMinimized(HWND window) { return W(window)->isMinimized(); }

MessageBoxInfo ReadMessageBox(HWND window) {
    MessageBoxInfo info{};
    auto* box = qobject_cast<QMessageBox*>(W(window));
    if (box == nullptr) return info;
    info.isMessageBox = true;
    info.title = S(box->windowTitle());
    info.text = S(box->text());
    info.exclamation = box->icon() == QMessageBox::Warning;
    for (QAbstractButton* b : box->buttons()) info.buttons.push_back(S(b->text()).empty() ? "?" : S(b->text()));
    info.owner = H(box->parentWidget());
    info.modal = box->windowModality() != Qt::NonModal;
    return info;
}

void PressOk(HWND messageBox) {
    if (auto* box = qobject_cast<QMessageBox*>(W(messageBox))) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
    }
}

std::vector<std::string> OpenMenu() {
    std::vector<std::string> items;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return items;
    for (QAction* a : menu->actions()) items.push_back(a->isSeparator() ? "-" : S(a->text()));
    return items;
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
            menu->close();
            a->trigger();
            break;
        }
    }
    ProcessEvents();
}

int TextWrites(HWND control) { return TheDriver().textWrites.value(W(control), 0); }
void ResetTextWrites() { TheDriver().textWrites.clear(); }

bool ChangeWouldBeAnnounced(HWND control) {
    // Without a screen reader the toolkit sends no notices at all, so the
    // notice a text change makes is handed to the installed filter directly.
    QWidget* w = W(control);
    const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(filter);
    if (w == nullptr || filter == nullptr) return false;
    const int before = TheDriver().noticesPassedOn.value(w, 0);
    QAccessibleTextUpdateEvent notice(w, 0, QStringLiteral("old"), QStringLiteral("new"));
    filter(&notice);
    return TheDriver().noticesPassedOn.value(w, 0) > before;
}

std::string ShownToolTip() {
    ToolTipWindow* tip = TheDriver().lastToolTip;
    return tip ? S(tip->Shown()) : std::string();
}

}  // namespace testdriver

namespace testdriver {
void Wait(int milliseconds) { QTest::qWait(milliseconds); }
bool SaveImage(HWND window, const std::string& path) { return W(window)->grab().save(QString::fromStdString(path), "PNG"); }
}  // namespace testdriver
