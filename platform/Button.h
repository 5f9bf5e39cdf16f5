// A button, check box or group box control; the form reads and writes the
// check box through the exchange.
#pragma once

#include "Wnd.h"

class CButton : public CWnd {};
