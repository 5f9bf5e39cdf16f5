// The window behind a dialog handle: made from its template, it hands the
// input, painting, timer ticks and window-state changes to its host as
// messages, and runs modally (QtDialogWindow.cpp); its frame, where it is
// placed, its icons and its one size, is QtDialogFrame.cpp's.
#pragma once

#include "QtBackend.h"
#include "QtPlacement.h"
#include "QtSystemMenu.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <map>
#include <vector>

class QEventLoop;

namespace qtws {

class DialogWindow final : public QDialog {
public:
    DialogWindow(const DialogTemplate& tmpl, QWidget* owner, DialogHost* host);
    ~DialogWindow() override;

    DialogHost* Host() const { return m_host; }
    const std::vector<QWidget*>& Controls() const { return m_controls; }   // template order
    QWidget* ControlById(int id) const { return m_byId.value(id, nullptr); }  // the first with that id
    int DefaultButtonId() const { return m_defaultButtonId; }  // the BS_DEFPUSHBUTTON's, else IDOK
    QPoint BaseUnits() const { return m_baseUnits; }   // average character width, height
    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    SystemMenu& Menu() { return m_menu; }

    // The modal run: centred (or left where the window manager puts it),
    // shown, until EndModal; its result.
    void SetInitialFocus(QWidget* control) { m_initialFocus = control; }
    int RunModal(bool centre);
    void EndModal(int result);

    // A click or key that commands: WM_COMMAND to the host.
    void SendCommand(int id, QWidget* control);

    // Timers tick as WM_TIMER; while a test steps them, no Qt timer runs.
    void SetTimer(UINT_PTR id, std::uint32_t milliseconds);
    bool KillTimer(UINT_PTR id);
    void KillTimers();
    bool HasTimer(UINT_PTR id) const { return m_timers.count(id) != 0; }
    void DeliverTimer(UINT_PTR id);

    // WM_SETICON: the icon it replaces.
    HICON SetIcon(WPARAM which, HICON icon);

    // One painter at a time, between BeginPaint and EndPaint.
    ws::Painter BeginPaint();
    void EndPaint();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void RefuseMaximized(Qt::WindowState state);
    void ContinueRefusal();
    // The icons reach the window (and the window manager) just after its
    // first frame: converting every size for the window manager is not
    // worth a later first frame.
    void WatchFirstFrame();
    void ApplyIcons();
    bool PropagatedFromChild(QEvent* event) const;
    static bool TransparentToMouse(const QWidget* control);

    DialogHost* m_host;
    const DialogTemplate& m_tmpl;
    QPoint m_baseUnits;
    std::vector<QWidget*> m_controls;
    QHash<int, QWidget*> m_byId;
    int m_defaultButtonId = IDOK;
    SystemMenu m_menu;
    HICON m_bigIcon = nullptr, m_smallIcon = nullptr;
    bool m_firstFrameShown = false;
    std::map<UINT_PTR, int> m_timers;   // our id -> Qt timer id (0 while stepped by tests)
    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = 0;
    QPointer<QWidget> m_initialFocus;
    QPointer<QWidget> m_owner;
    ws::PaintObject* m_painter = nullptr;
    OwnerCentring m_centring;           // where the modal run centres the window
    QSize m_fixedSize;                  // the template's size, the only one the window takes
    bool m_refusingMaximized = false;   // maximized anyway: the size let go until it is normal again
};

DialogWindow* AsDialog(HWND h);
DialogWindow* DialogOf(QWidget* w);   // the dialog that holds w, or nullptr
// A control beneath read-only fields changed its look: they take a new
// picture of what lies beneath them.
void ForgetBackdrops(QWidget* changed);

}  // namespace qtws
