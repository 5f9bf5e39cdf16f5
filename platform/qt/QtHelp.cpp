// Help: no WinHelp here, so the HTML page beside the program, at the
// requested context, in the desktop's viewer.
#include "QtBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
bool DesktopHelp(HWND owner, const std::string& file, std::uint32_t, std::uint32_t context) {
    QFileInfo hlp(QString::fromStdString(file));
    const QString html = hlp.dir().filePath(hlp.completeBaseName() + QStringLiteral(".html"));
    if (!QFileInfo::exists(html)) {
        ws::ShowMessageBox(owner, "Cannot find the help file " + html.toStdString() + ".", "Help",
                           MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    QUrl url = QUrl::fromLocalFile(html);
    url.setFragment(QStringLiteral("context-") + QString::number(context, 16));
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

ws::HelpEngine& Engine() {
    static ws::HelpEngine engine;
    return engine;
}
}  // namespace

bool ws::OpenHelp(Window owner, const std::string& file, std::uint32_t command, std::uint32_t context) {
    return Engine() ? Engine()(owner, file, command, context) : DesktopHelp(owner, file, command, context);
}

void ws::SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }
