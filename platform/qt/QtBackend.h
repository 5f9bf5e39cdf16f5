// Inside the Qt back end: the window classes that stand behind HWNDs and the
// hooks that the test driver uses. Nothing outside platform/qt includes this.
#pragma once

#include "DialogTemplate.h"
#include "WindowSystem.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <vector>

class QEventLoop;
class QLineEdit;
class QPainter;

namespace qtws {

inline QWidget* W(HWND h) { return reinterpret_cast<QWidget*>(h); }
inline HWND H(QWidget* w) { return reinterpret_cast<HWND>(w); }
inline QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toLatin1().toStdString(); }

// What every control remembers of its template line.
struct ControlRecord {
    int id = -1;
    QString cls;
    DWORD style = 0;
    DWORD exStyle = 0;
};
const ControlRecord* Record(const QWidget* w);

class UpDown;

struct MenuItem {
    UINT flags;
    UINT_PTR id;
    QString text;
};

class DialogWindow : public QDialog {
public:
    DialogWindow(const DialogTemplate& tmpl, QWidget* owner, DialogHost* host);
    ~DialogWindow() override;

    DialogHost* host;
    const DialogTemplate& tmpl;
    QPoint baseUnits;                 // average character width, height
    std::vector<QWidget*> controls;   // template order
    std::vector<MenuItem> systemMenu;
    bool hasSystemMenu = false;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    std::map<UINT_PTR, int> timers;   // our id -> Qt timer id (0 while stepped by tests)
    QEventLoop* loop = nullptr;
    bool ended = false;
    int result = 0;
    QPointer<QWidget> initialFocus;
    QPointer<QWidget> owner;
    QPainter* painter = nullptr;

    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    void ResetSystemMenu();
    void ShowSystemMenu(QPoint global);
    void SendCommand(int id, QWidget* control);
    void DeliverTimer(UINT_PTR id);
    QWidget* NextTabStop(QWidget* from, bool forward) const;
    int DefaultButtonId() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    QWidget* MakeControl(const ControlTemplate& c);
    bool PropagatedFromChild(QEvent* event) const;
    static bool TransparentToMouse(const QWidget* control);
    void AfterPreTranslate(QWidget* target, QEvent* event, const MSG& msg, bool& consumed);
};

DialogWindow* AsDialog(HWND h);
DialogWindow* DialogOf(QWidget* w);   // the dialog that holds w, or nullptr

// Turns a Qt input event into the message the queue would carry; false for
// events that are no queued message.
bool Translate(QWidget* target, QEvent* event, MSG& msg);

// The tool-tip window behind CToolTipCtrl.
class ToolTipWindow : public QWidget {
public:
    explicit ToolTipWindow(QWidget* owner);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowIfResting();             // the rest delay has run out
    QString Shown() const;
    QTimer rest;

private:
    QPointer<QWidget> m_owner;
    bool m_active = false;
    QHash<QWidget*, QString> m_tools;
    QPointer<QWidget> m_candidate;
    QPoint m_where;
    bool m_showing = false;
};

// Modal windows (dialogs and message boxes) report here once they show.
void ModalShown(QWidget* window);

// Test hooks.
struct TestHooks {
    bool active = false;
    bool realTimers = true;
    std::deque<std::function<void(HWND)>> modalSteps;
    std::vector<std::string> unexpected;   // modal windows nobody scripted
    QHash<QWidget*, int> textWrites;
    QHash<QObject*, int> announcements;     // accessibility updates passed on, per object
    QPointer<ToolTipWindow> lastToolTip;
};
TestHooks& Hooks();

}  // namespace qtws
