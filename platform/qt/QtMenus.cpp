// The window menu as the framework sees it: its items, and adding to them.
#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtSystemMenu.h"

using namespace qtws;

HMENU ws::GetSystemMenu(Window window, bool revert) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr || !d->Menu().Present()) return nullptr;
    // Reset refills the list in place. The caller gets null in this case, not a handle.
    if (revert) {
        d->Menu().Reset();
        return nullptr;
    }
    return d->Menu().Items();
}

bool ws::EnableMenuItem(Menu menu, std::uintptr_t id, bool enabled) {
    if (menu == nullptr) return false;
    for (MenuItem& item : menu->items) {
        // A separator is passed over even if its id matches. The first real item with the id is
        // the one changed.
        if (item.id != id || (item.flags & MF_SEPARATOR)) continue;
        // Only the grey bit changes, so the item's other flags survive.
        item.flags = enabled ? (item.flags & ~MF_GRAYED) : (item.flags | MF_GRAYED);
        return true;
    }
    return false;
}

bool ws::AppendMenuItem(Menu menu, std::uint32_t flags, std::uintptr_t id, const std::string& text) {
    if (menu == nullptr) return false;
    menu->items.push_back({flags, id, (flags & MF_SEPARATOR) ? QString() : Q(text)});
    return true;
}
