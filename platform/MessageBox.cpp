/*
 * Shows message boxes while counting those open, and turns exceptions into text for them.
 */
#include "MessageBox.h"

#include "AppServices.h"
#include "WindowSystem.h"
#include "Wnd.h"

#include <new>

namespace {
// A count, not a flag, so closing a nested box leaves the outer one reported.
int g_openMessageBoxes = 0;
}

int AfxMessageBox(const std::string& text, UINT type) {
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    CWnd* main = AfxGetMainWnd();
    HWND owner = main && main->GetSafeHwnd() ? ws::GetLastActivePopup(main->GetSafeHwnd()) : nullptr;
    const std::string title = ApplicationTitle();
    // The destructor lowers the count even when showing the box throws.
    struct Open {
        Open() { ++g_openMessageBoxes; }
        ~Open() { --g_openMessageBoxes; }
    } open;
    return ws::ShowMessageBox(owner, text, title, type);
}

bool AfxMessageBoxOpen() { return g_openMessageBoxes > 0; }

std::string ExceptionText(std::exception_ptr failure) {
    try {
        // Rethrowing lets the handlers sort by type; failure must not be null.
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "Out of memory.";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        if (!text.empty()) return text;
    } catch (...) {
    }
    return "Internal application error.";
}
