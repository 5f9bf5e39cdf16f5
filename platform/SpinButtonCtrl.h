// An up-down control: steps the number in its buddy field within a range.
#pragma once

#include "Wnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    // The maximum travels in the low word so that Up counts upward when
    // upper > lower.
    void SetRange(short lower, short upper) {
        SendMessage(UDM_SETRANGE, 0,
                    MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
    }
    void GetRange(int& lower, int& upper) {
        const LRESULT r = SendMessage(UDM_GETRANGE);
        upper = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(r)));
        lower = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(r)));
    }
    int GetPos() { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(SendMessage(UDM_GETPOS)))); }
    int SetPos(int pos) {
        return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(pos), 0)));
    }
};
