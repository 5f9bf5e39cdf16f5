// Help: no WinHelp here, so the HTML page beside the program, at the
// requested context, in the desktop's viewer.
#include "QtBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

QString qtws::HelpPagePath(const std::string& helpFile) {
    const QFileInfo hlp(Q(helpFile));
    const QString name = hlp.completeBaseName() + QStringLiteral(".html");
    const QString beside = hlp.dir().filePath(name);
    const QString installed = QDir::cleanPath(hlp.dir().filePath(QStringLiteral("../share/yearwise/") + name));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

namespace {
bool DesktopHelp(HWND owner, const std::string& file, std::uint32_t, std::uint32_t context) {
    const QString html = qtws::HelpPagePath(file);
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
