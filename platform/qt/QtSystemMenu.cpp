/*
 * Keeps a dialog's window menu as a plain list and builds a fresh QMenu from it at each showing,
 * so changes to the list appear the next time it opens. Both ways of showing it go through
 * AddItems, which ties each entry to a WM_SYSCOMMAND for the host. The command arrives through the
 * event queue.
 */
#include "QtSystemMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace qtws {

SystemMenu::SystemMenu(QWidget* window, DialogHost* host, bool present, bool minimizeItem)
    : m_window(window), m_host(host), m_present(present), m_minimizeItem(minimizeItem) {
    Reset();
}

void SystemMenu::Reset() {
    m_items.items.clear();
    if (!m_present) return;
    if (m_minimizeItem) m_items.items.push_back({MF_STRING, SC_MINIMIZE, QStringLiteral("Mi&nimize")});
    m_items.items.push_back({MF_STRING, SC_CLOSE, QStringLiteral("&Close\tAlt+F4")});
    // Desktops keep F1 for themselves less often than Alt+Space, but a
    // user who never tried F1 finds the help here.
    m_items.items.push_back({MF_STRING, SC_CONTEXTHELP, QStringLiteral("&Help\tF1")});
}

void SystemMenu::Show(QPoint global) {
    if (!m_present) return;
    auto* menu = new QMenu(m_window);
    // popup returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddItems(menu);
    menu->popup(global);
}

void SystemMenu::ShowContext(QPoint global, QWidget* over) {
    auto* edit = qobject_cast<QLineEdit*>(over);
    if (edit == nullptr) {
        Show(global);
        return;
    }
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Without a window menu, a field still shows its own standard one.
    if (m_present) {
        menu->addSeparator();
        AddItems(menu);
    }
    menu->popup(global);
}

void SystemMenu::AddItems(QMenu* menu) {
    // The window may be destroyed between the click and the queued call. The guarded pointer then
    // reads null and the host, a plain pointer, is not touched; the host must therefore live as
    // long as the window.
    QPointer<QWidget> window(m_window);
    DialogHost* host = m_host;
    for (const MenuItem& item : m_items.items) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.text);
        action->setEnabled((item.flags & MF_GRAYED) == 0);
        const UINT_PTR id = item.id;
        QObject::connect(action, &QAction::triggered, m_window, [window, host, id] {
            // Posted, as the window system does: the menu is gone before the command runs.
            QMetaObject::invokeMethod(
                qApp, [window, host, id] {
                    if (window) host->WindowProc(WM_SYSCOMMAND, id, 0);
                },
                Qt::QueuedConnection);
        });
    }
}

}  // namespace qtws
