// Inside the Qt back end: the window classes that stand behind the seam's
// handles, and the few hooks a test driver uses. Nothing outside
// platform/qt includes this.
#pragma once

#include "DialogTemplate.h"
#include "Types.h"
#include "WindowSystem.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <map>
#include <type_traits>
#include <typeinfo>
#include <vector>

class QEventLoop;
class QMenu;

// An icon resource. Its images are decoded when first drawn or given to a
// window, not when it is loaded: the window's first frame does not wait
// for them.
struct ws::IconObject {
    int id = 0;
    bool decoded = false;
    QIcon icon;
};

struct ws::PaintObject {
    explicit PaintObject(QWidget* window) : painter(window) {}
    QPainter painter;
};

namespace qtws {

inline QWidget* W(HWND h) { return reinterpret_cast<QWidget*>(h); }
inline HWND H(QWidget* w) { return reinterpret_cast<HWND>(w); }

// `object` as a T when it is exactly a T, else nullptr. The classes asked
// about are final, so this is what dynamic_cast would answer, without
// paging in the C++ library's class-hierarchy search at start-up.
template <typename T>
T* ExactCast(QObject* object) {
    static_assert(std::is_final_v<T>);
    return object != nullptr && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}
// Texts cross the seam as UTF-8.
inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The images of an icon resource, decoded on first use.
const QIcon& IconImages(ws::IconObject* icon);

// What every control remembers of its template line.
struct ControlRecord {
    int id = -1;
    QString cls;
    DWORD style = 0;
    DWORD exStyle = 0;
};
const ControlRecord* Record(const QWidget* w);

struct MenuItem {
    UINT flags;
    UINT_PTR id;
    QString text;
};

}  // namespace qtws

struct ws::MenuObject {
    std::vector<qtws::MenuItem> items;
};

namespace qtws {

class DialogWindow final : public QDialog {
public:
    DialogWindow(const DialogTemplate& tmpl, QWidget* owner, DialogHost* host);
    ~DialogWindow() override;

    DialogHost* host;
    const DialogTemplate& tmpl;
    QPoint baseUnits;                 // average character width, height
    std::vector<QWidget*> controls;   // template order
    QHash<int, QWidget*> byId;        // the first control with each identifier
    ws::MenuObject systemMenu;
    bool hasSystemMenu = false;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    // The icons reach the window (and the window manager) just after its
    // first frame: converting every size for the window manager is not
    // worth a later first frame.
    bool firstFrameShown = false;
    void WatchFirstFrame();
    void ApplyIcons();
    std::map<UINT_PTR, int> timers;   // our id -> Qt timer id (0 while stepped by tests)
    QEventLoop* loop = nullptr;
    bool ended = false;
    int result = 0;
    QPointer<QWidget> initialFocus;
    QPointer<QWidget> owner;
    ws::PaintObject* painter = nullptr;

    bool frameCentred = false;         // placed by the whole frame, not just the client area

    QRect MapDialogRect(int x, int y, int cx, int cy) const;
    void Centre();
    void ResetSystemMenu();
    void ShowSystemMenu(QPoint global);
    // The window menu for a right-click, Shift+F10 or the Menu key over
    // `over`: a field's own Copy and Select All first, then the window menu.
    void ShowContextMenu(QPoint global, QWidget* over);
    void SendCommand(int id, QWidget* control);
    void DeliverTimer(UINT_PTR id);
    QWidget* NextTabStop(QWidget* from, bool forward) const;
    int DefaultButtonId() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    QWidget* MakeControl(const ControlTemplate& c);
    void AddSystemMenuItems(QMenu* menu);
    bool PropagatedFromChild(QEvent* event) const;
    static bool TransparentToMouse(const QWidget* control);
    bool AfterPreTranslate(QWidget* target, QEvent* event, const MSG& msg);
};

DialogWindow* AsDialog(HWND h);
// A control beneath read-only fields changed its look: they take a new
// picture of what lies beneath them.
void ForgetBackdrops(QWidget* changed);
DialogWindow* DialogOf(QWidget* w);   // the dialog that holds w, or nullptr

// Turns a Qt input event into the message the queue would carry; false for
// events that are no queued message.
bool Translate(QWidget* target, QEvent* event, MSG& msg);
// The modifier keys held at the time of the message being handled.
Qt::KeyboardModifiers HeldModifiers();

// The tool-tip window behind CToolTipCtrl.
class ToolTipWindow final : public QWidget {
public:
    explicit ToolTipWindow(QWidget* owner);
    void Activate(bool active);
    bool AddTool(QWidget* tool, const QString& text);
    void Relay(const MSG& msg);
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

// What a test driver watches and steers. The program installs none.
class TestObserver {
public:
    virtual ~TestObserver() = default;
    virtual void ModalShown(QWidget* window) = 0;        // a dialog or message box is on screen
    virtual void TextWritten(QWidget* control) = 0;
    virtual void NoticePassedOn(QObject* object) = 0;    // an accessibility notice went to the screen reader
    virtual void ToolTipCreated(ToolTipWindow* tip) = 0;
    virtual bool RealTimers() const = 0;                 // false: ticks come only from the driver
};
TestObserver* Observer();
void SetObserver(TestObserver* observer);

}  // namespace qtws
