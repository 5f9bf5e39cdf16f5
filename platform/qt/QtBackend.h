// Inside the Qt back end: what stands behind the seam's handles, the
// control records, the input translation and the tool-tip window. Nothing outside platform/qt
// includes this.
#pragma once

#include "ControlKinds.h"
#include "DialogTemplate.h"
#include "TestObserver.h"
#include "Types.h"
#include "WindowSystem.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <type_traits>
#include <typeinfo>
#include <vector>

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

// A seam handle and the widget behind it, each way.
inline QWidget* ToNative(HWND h) { return reinterpret_cast<QWidget*>(h); }
inline HWND ToHandle(QWidget* w) { return reinterpret_cast<HWND>(w); }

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

// What every control remembers of its template line, and what it was tied
// to when its dialog was built (ControlKinds.h): the keys, the painting and
// the accessibility read this, not the class name or the neighbours.
struct ControlRecord {
    int id = -1;
    QString cls;
    DWORD style = 0;
    DWORD exStyle = 0;
    ControlKind kind = ControlKind::Unknown;
    QWidget* upDown = nullptr;  // of a field: its up-down
    QWidget* label = nullptr;   // of a field or check box: the label that names it
};
const ControlRecord* Record(const QWidget* w);
// Kept from a control's creation (AddRecord, which also replaces one) to
// its dialog's end (DropRecord).
void AddRecord(const QWidget* w, const ControlRecord& record);
void DropRecord(const QWidget* w);
// The kind of a control of a dialog; Unknown for any other widget.
inline ControlKind Kind(const QWidget* w) {
    const ControlRecord* r = Record(w);
    return r ? r->kind : ControlKind::Unknown;
}
// Whether `style` holds all of `bits`.
inline bool Has(DWORD style, DWORD bits) { return (style & bits) == bits; }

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

// Turns a Qt input event into the message the queue would carry, with the
// modifier keys it was made with; false for events that are no queued
// message.
bool Translate(QWidget* target, QEvent* event, MSG& msg);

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

}  // namespace qtws
