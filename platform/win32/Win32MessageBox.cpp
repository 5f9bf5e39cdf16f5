// The message box.
#include "Win32Backend.h"

using namespace w32;

int ws::ShowMessageBox(Window owner, const std::string& text, const std::string& title, std::uint32_t type) {
    if (TestObserver* o = Observer()) o->MessageBoxComing();
    return MessageBoxW(ToNative(owner), Wide(text).c_str(), Wide(title).c_str(), type);
}
