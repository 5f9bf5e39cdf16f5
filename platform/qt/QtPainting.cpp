// Painting a dialog: one painter at a time, on the dialog itself.
#include "QtBackend.h"
#include "QtDialogWindow.h"

using namespace qtws;

ws::Painter ws::BeginPaint(Window window) {
    DialogWindow* d = AsDialog(window);
    return d == nullptr ? nullptr : d->BeginPaint();
}

void ws::EndPaint(Window window, Painter) {
    if (DialogWindow* d = AsDialog(window)) d->EndPaint();
}
