// The clipboard: Qt's, which on Linux keeps the lines' "\n" as they are.
#include "QtBackend.h"

#include <QClipboard>
#include <QGuiApplication>

bool ws::SetClipboardText(Window, const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Clipboard);
    return true;
}
