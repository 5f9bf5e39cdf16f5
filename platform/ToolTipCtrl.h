// The hover-help window: shows a tool's text while the pointer rests on the
// tool and the owner is the active window. It learns where the pointer is
// only from the messages relayed to it.
#pragma once

#include "Wnd.h"

#include <string>

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent);
    void Activate(BOOL activate);
    BOOL AddTool(CWnd* tool, const std::string& text);
    void RelayEvent(MSG* msg);
};
