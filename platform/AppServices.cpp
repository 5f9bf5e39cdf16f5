/*
 * Keeps a single pointer to the most recently constructed application object and answers the
 * global lookups through it.
 */
#include "AppServices.h"

#include "ModuleFile.h"
#include "WindowSystem.h"

namespace {
AppServices* g_current = nullptr;
}

AppServices::AppServices() { g_current = this; }

AppServices::~AppServices() {
    // A later object may have registered since; its record stays.
    if (g_current == this) g_current = nullptr;
}

AppServices* CurrentApp() { return g_current; }

CWnd* AfxGetMainWnd() { return g_current ? g_current->MainWindow() : nullptr; }

std::string ApplicationTitle() {
    if (g_current != nullptr && !g_current->Title().empty()) return g_current->Title();
    return FileStem(ws::ModulePath());
}
