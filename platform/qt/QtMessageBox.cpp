// The message box: Qt's, modal, with the focus given back afterwards.
#include "QtBackend.h"

#include <QApplication>
#include <QMessageBox>

using namespace qtws;

int ws::ShowMessageBox(Window owner, const std::string& text, const std::string& title, std::uint32_t type) {
    const QMessageBox::Icon icon =
        (type & MB_ICONMASK) == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, Q(title), Q(text), QMessageBox::Ok, owner ? ToNative(owner)->window() : nullptr);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // As on Windows, the control that had the focus gets it back when the box closes.
    const QPointer<QWidget> hadFocus = QApplication::focusWidget();
    if (ws::TestObserver* o = ws::Observer()) o->ModalShown(ToHandle(&box));
    box.exec();
    if (hadFocus) {
        hadFocus->window()->activateWindow();
        hadFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return IDOK;
}
