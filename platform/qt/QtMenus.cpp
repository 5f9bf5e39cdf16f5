// The window menu of a dialog: its items, and showing it as a pop-up.
#include "QtBackend.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace qtws {

void DialogWindow::ResetSystemMenu() {
    systemMenu.items.clear();
    if (!hasSystemMenu) return;
    if ((tmpl.style & WS_MINIMIZEBOX) != 0) systemMenu.items.push_back({MF_STRING, SC_MINIMIZE, QStringLiteral("Mi&nimize")});
    systemMenu.items.push_back({MF_STRING, SC_CLOSE, QStringLiteral("&Close\tAlt+F4")});
}

void DialogWindow::ShowSystemMenu(QPoint global) {
    if (!hasSystemMenu) return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddSystemMenuItems(menu);
    menu->popup(global);
}

void DialogWindow::ShowContextMenu(QPoint global, QWidget* over) {
    auto* edit = qobject_cast<QLineEdit*>(over);
    if (edit == nullptr) {
        ShowSystemMenu(global);
        return;
    }
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (hasSystemMenu) {
        menu->addSeparator();
        AddSystemMenuItems(menu);
    }
    menu->popup(global);
}

void DialogWindow::AddSystemMenuItems(QMenu* menu) {
    QPointer<DialogWindow> self(this);
    for (const MenuItem& item : systemMenu.items) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.text);
        const UINT_PTR id = item.id;
        connect(action, &QAction::triggered, this, [self, id] {
            // Posted, as the window system does: the menu is gone before the command runs.
            QMetaObject::invokeMethod(
                qApp, [self, id] {
                    if (self) self->host->WindowProc(WM_SYSCOMMAND, id, 0);
                },
                Qt::QueuedConnection);
        });
    }
}

}  // namespace qtws

using namespace qtws;

HMENU ws::GetSystemMenu(Window window, bool revert) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr || !d->hasSystemMenu) return nullptr;
    if (revert) {
        d->ResetSystemMenu();
        return nullptr;
    }
    return &d->systemMenu;
}

bool ws::AppendMenuItem(Menu menu, std::uint32_t flags, std::uintptr_t id, const std::string& text) {
    if (menu == nullptr) return false;
    menu->items.push_back({flags, id, (flags & MF_SEPARATOR) ? QString() : Q(text)});
    return true;
}
