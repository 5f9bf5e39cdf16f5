// An up-down control: steps the number in its buddy field within a range.
#pragma once

#include "Wnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    // The maximum travels in the low word so that Up counts upward when
    // upper > lower.
    void SetRange(short lower, short upper) {
        SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
    }
};
