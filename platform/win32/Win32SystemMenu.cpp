// The window menu: the window system's own, with items added.
#include "Win32Backend.h"

using namespace w32;

// With revert set, Windows discards the window's altered menu and returns null.
ws::Menu ws::GetSystemMenu(Window window, bool revert) {
    return reinterpret_cast<Menu>(::GetSystemMenu(ToNative(window), revert ? TRUE : FALSE));
}

bool ws::EnableMenuItem(Menu menu, std::uintptr_t id, bool enabled) {
    if (menu == nullptr) return false;
    // Windows returns the item's previous state, or -1 if no item has this id, so an item already
    // grayed still gives true.
    return ::EnableMenuItem(ToNative(menu), static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)) != -1;
}

bool ws::AppendMenuItem(Menu menu, std::uint32_t flags, std::uintptr_t id, const std::string& text) {
    if (menu == nullptr) return false;
    // Windows ignores a separator's text, so none is converted.
    if ((flags & MF_SEPARATOR) != 0) return AppendMenuW(ToNative(menu), flags, id, nullptr) != FALSE;
    return AppendMenuW(ToNative(menu), flags, id, Wide(text).c_str()) != FALSE;
}
