// The message box. A failing program shows none of its own: the failure
// is on its way to the top, which reports it.
#include "Win32Backend.h"
#include "Win32EntryPoint.h"

using namespace w32;

int ws::ShowMessageBox(Window owner, const std::string& text, const std::string& title, std::uint32_t type) {
    ThrowIfFailed();
    if (ws::TestObserver* o = ws::Observer()) o->MessageBoxComing();
    const int result = MessageBoxW(ToNative(owner), Wide(text).c_str(), Wide(title).c_str(), type);
    ThrowIfFailed();  // a failure in its loop (a timer tick) ended it
    return result;
}
