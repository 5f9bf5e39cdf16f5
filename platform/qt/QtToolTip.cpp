// Hover help: a tool's text in Qt's tool tip once the pointer has rested on
// the tool, fed only by the messages the dialog relays.
#include "QtBackend.h"

#include <QStyle>
#include <QToolTip>

namespace qtws {

// This widget stays hidden; it holds the tools and the timer, while the visible tip is drawn by
// QToolTip.
ToolTipWindow::ToolTipWindow(QWidget* owner) : QWidget(owner, Qt::ToolTip), m_owner(owner) {
    hide();
    // Single shot, so one rest on a tool brings up the tip once; Relay starts the timer again for
    // the next tool.
    rest.setSingleShot(true);
    rest.setInterval(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    connect(&rest, &QTimer::timeout, this, [this] { ShowIfResting(); });
}

void ToolTipWindow::ShowIfResting() {
    // Checked when the delay ends, since the tip may have been switched off or the owner's window
    // may have lost activation while the timer ran.
    if (!m_active || !m_candidate || !m_owner || !m_owner->isActiveWindow()) return;
    QToolTip::showText(m_where, m_tools.value(m_candidate), m_candidate);
    m_showing = true;
}

// QToolTip is shared by the whole application, so its text counts as this window's only while
// m_showing is set, and Qt may already have hidden the tip by itself.
QString ToolTipWindow::Shown() const { return m_showing && QToolTip::isVisible() ? QToolTip::text() : QString(); }

void ToolTipWindow::Activate(bool active) {
    m_active = active;
    if (!m_active) {
        rest.stop();
        QToolTip::hideText();
        m_showing = false;
    }
}

bool ToolTipWindow::AddTool(QWidget* tool, const QString& text) {
    if (tool == nullptr) return false;
    m_tools.insert(tool, text);
    // What the pointer shows, a screen reader reads as the description.
    tool->setAccessibleDescription(text);
    return true;
}

void ToolTipWindow::Relay(const MSG& msg) {
    QWidget* over = ToNative(msg.hwnd);
    if (msg.message == WM_MOUSEMOVE) {
        // Recorded before the early return, so the tip opens where the pointer is last seen, not
        // where it entered the tool.
        m_where = QPoint(msg.pt.x, msg.pt.y);
        // The running timer is left alone: the delay counts from entering the tool, and small
        // moves do not put it off.
        if (over == m_candidate) return;  // still resting on the same tool
        if (m_showing) QToolTip::hideText();
        m_showing = false;
        // A widget that was never added as a tool clears the candidate, which also stops a pending
        // tip.
        m_candidate = m_tools.contains(over) ? over : nullptr;
        if (m_candidate) rest.start();
        else rest.stop();
    } else if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
               (msg.message == WM_MOUSELEAVE && over == m_candidate) || msg.message == WM_KEYDOWN ||
               msg.message == WM_SYSKEYDOWN) {
        // A click, a key or leaving the tool ends the wait. With the candidate forgotten, the next
        // move over the same tool counts as a new entry and starts the delay afresh.
        rest.stop();
        if (m_showing) QToolTip::hideText();
        m_showing = false;
        m_candidate = nullptr;
    }
}

namespace {
ToolTipWindow* AsToolTip(HWND tip) { return ExactCast<ToolTipWindow>(ToNative(tip)); }
}  // namespace

}  // namespace qtws

using namespace qtws;

HWND ws::CreateToolTipWindow(Window owner) {
    // The tip hangs on the owner's top-level window, whose activation ShowIfResting checks;
    // without an owner it has no parent.
    auto* tip = new ToolTipWindow(owner ? ToNative(owner)->window() : nullptr);
    return ToHandle(tip);
}

void ws::ActivateToolTip(Window tip, bool active) {
    if (ToolTipWindow* t = AsToolTip(tip)) t->Activate(active);
}

bool ws::AddToolTipTool(Window tip, Window tool, const std::string& text) {
    ToolTipWindow* t = AsToolTip(tip);
    return t != nullptr && t->AddTool(ToNative(tool), Q(text));
}

void ws::RelayToolTipEvent(Window tip, const Message& msg) {
    if (ToolTipWindow* t = AsToolTip(tip)) t->Relay(msg);
}
