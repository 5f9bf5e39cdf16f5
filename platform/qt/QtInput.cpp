// Input: Qt's key and mouse events as the messages the queue would carry.
#include "QtBackend.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace qtws {

namespace {
// Each modifier has its own bit, so Shift and Control together give both bits, and no modifier
// gives 0.
std::uint32_t Held(Qt::KeyboardModifiers modifiers) {
    std::uint32_t held = 0;
    if (modifiers & Qt::ShiftModifier) held |= ws::kShiftHeld;
    if (modifiers & Qt::ControlModifier) held |= ws::kControlHeld;
    if (modifiers & Qt::AltModifier) held |= ws::kAltHeld;
    return held;
}

WPARAM VirtualKey(const QKeyEvent* key) {
    const int k = key->key();
    switch (k) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Both become VK_TAB here, and Translate carries the
    // Shift in msg.held.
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
    case Qt::Key_Menu: return VK_APPS;
    default: break;
    }
    // Both sides number F1 to F24 in one run, so the distance from F1 carries over: Key_F5 is
    // Key_F1 + 4 and gives VK_F1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + static_cast<WPARAM>(k - Qt::Key_F1);
    // Digits and capital letters have their ASCII codes on both sides, so Key_A (0x41) passes
    // unchanged.
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return static_cast<WPARAM>(k);
    return static_cast<WPARAM>(k & 0xFF);
}
}  // namespace

// Returns true where the event became a message. On false, msg has still been cleared and holds
// only the window handle, so nothing of an earlier message stays in it.
bool Translate(QWidget* target, QEvent* event, MSG& msg) {
    msg = MSG{};
    msg.hwnd = ToHandle(target);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        msg.held = Held(key->modifiers());
        // Backtab means Shift+Tab, so Shift is marked as held even where the event's modifiers
        // leave it out. Otherwise VK_TAB would read as a plain Tab.
        if (key->key() == Qt::Key_Backtab) msg.held |= ws::kShiftHeld;
        msg.time = static_cast<std::uint32_t>(key->timestamp());
        const bool alt = key->modifiers() & Qt::AltModifier;
        const bool down = event->type() == QEvent::KeyPress;
        msg.message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = VirtualKey(key);
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        msg.held = Held(mouse->modifiers());
        msg.time = static_cast<std::uint32_t>(mouse->timestamp());
        const bool right = mouse->button() == Qt::RightButton;
        if (event->type() == QEvent::MouseMove) msg.message = WM_MOUSEMOVE;
        else if (event->type() == QEvent::MouseButtonPress) msg.message = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        else msg.message = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        const QPoint local = mouse->position().toPoint();
        const QPoint global = mouse->globalPosition().toPoint();
        // lParam is relative to the widget, while pt is on the screen. The cast to WORD keeps the
        // low 16 bits, so an x of -5 is packed as 0xFFFB and has to be read back as signed.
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

}  // namespace qtws
