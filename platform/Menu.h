// A menu of the window system, here only the window's system menu.
#pragma once

#include "Types.h"

#include <string>

class CMenu {
public:
    explicit CMenu(HMENU menu = nullptr) : m_hMenu(menu) {}
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // flags: MF_BYCOMMAND with MF_ENABLED or MF_GRAYED.
    BOOL EnableMenuItem(UINT_PTR id, UINT flags);
    HMENU GetSafeHmenu() const { return m_hMenu; }

private:
    HMENU m_hMenu;
};
