/*
 * Keeps one process-wide pointer to the application object, set by its constructor and cleared by
 * its destructor.
 */
#include "AppServices.h"

namespace {
AppServices* g_current = nullptr;
}

AppServices::AppServices() { g_current = this; }

AppServices::~AppServices() {
    if (g_current == this) g_current = nullptr;
}

AppServices* CurrentApp() { return g_current; }

CWnd* AfxGetMainWnd() { return g_current ? g_current->MainWindow() : nullptr; }
