/*
 * Passes menu changes to the window system and its answers back as BOOL.
 */
#include "Menu.h"

#include "WindowSystem.h"

BOOL CMenu::EnableMenuItem(UINT_PTR id, UINT flags) {
    // Without MF_GRAYED, the item is enabled.
    return ws::EnableMenuItem(m_hMenu, id, (flags & MF_GRAYED) == 0) ? TRUE : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    return ws::AppendMenuItem(m_hMenu, flags, id, text ? text : "") ? TRUE : FALSE;
}
