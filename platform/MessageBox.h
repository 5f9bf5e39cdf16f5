// The program's message box: OK, the exclamation mark (when no icon is
// named), the application title, owned by the main window or the pop-up
// last active over it.
#pragma once

#include "Types.h"

#include <exception>
#include <string>

int AfxMessageBox(const std::string& text, UINT type = MB_OK);
// True while one of the program's message boxes is on screen, so that work
// done on a timer can keep from opening a second box over it.
bool AfxMessageBoxOpen();
// What to tell the user of an exception: its own text, or "Out of memory."
// or "Internal application error." when it has none to give.
std::string ExceptionText(std::exception_ptr failure);
