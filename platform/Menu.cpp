/*
 * Hands menu additions to the window system, passing a null text as an empty one.
 */
#include "Menu.h"

#include "WindowSystem.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    return ws::AppendMenuItem(m_hMenu, flags, id, text ? text : "") ? TRUE : FALSE;
}
