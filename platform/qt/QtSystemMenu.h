// A dialog's window menu: its items, and showing it as a pop-up, alone or
// after a field's own Copy and Select All.
#pragma once

#include "QtBackend.h"

#include <QPoint>
#include <QPointer>

class QMenu;
class QWidget;

namespace qtws {

class SystemMenu {
public:
    // `minimizeItem`: the window has a minimize box, and the menu its item.
    SystemMenu(QWidget* window, DialogHost* host, bool present, bool minimizeItem);

    bool Present() const { return m_present; }
    ws::MenuObject* Items() { return &m_items; }
    // Back to the items the window started with.
    void Reset();
    void Show(QPoint global);
    // For a right-click, Shift+F10 or the Menu key over `over`.
    void ShowContext(QPoint global, QWidget* over);

private:
    void AddItems(QMenu* menu);

    QWidget* m_window;
    DialogHost* m_host;
    bool m_present;
    bool m_minimizeItem;
    ws::MenuObject m_items;
};

}  // namespace qtws
