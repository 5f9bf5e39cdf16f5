// The About box: name, version, the maker's lines, instructions, disclaimer.
// Everything it shows is in its template; it adds no behaviour of its own.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
