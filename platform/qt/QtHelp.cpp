// Help: no WinHelp here, so the HTML page beside the program, at the
// requested context, in a help window of the program's own: no browser,
// network or desktop service needed, and never modal, so the figures go
// on counting while it is open.
#include "QtBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

QString qtws::HelpPagePath(const std::string& helpFile) {
    const QFileInfo hlp(Q(helpFile));
    const QString name = hlp.completeBaseName() + QStringLiteral(".html");
    const QString beside = hlp.dir().filePath(name);
    const QString installed = QDir::cleanPath(hlp.dir().filePath(QStringLiteral("../share/yearwise/") + name));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

namespace {

class HelpWindow : public QTextBrowser {
public:
    // A window of its own, not owned by the dialogs, so that no modal box
    // of theirs blocks it.
    HelpWindow() {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("yearwise-help"));
        setOpenExternalLinks(true);
        resize(560, 520);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;  // one help window at a time
    return window;
}

bool HelpWindowEngine(HWND, const std::string& file, std::uint32_t, std::uint32_t context) {
    const QString page = qtws::HelpPagePath(file);
    QFile readable(page);
    if (!readable.open(QIODevice::ReadOnly)) return false;  // missing or unreadable: the caller says so
    QPointer<HelpWindow>& window = OpenWindow();
    if (!window) window = new HelpWindow;
    QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    url.setFragment(QStringLiteral("context-") + QString::number(context, 16));
    window->setSource(url);
    window->setWindowTitle(window->documentTitle().isEmpty() ? QStringLiteral("Yearwise Help") : window->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

ws::HelpEngine& Engine() {
    static ws::HelpEngine engine;
    return engine;
}

}  // namespace

bool ws::OpenHelp(Window owner, const std::string& file, std::uint32_t command, std::uint32_t context) {
    return Engine() ? Engine()(owner, file, command, context) : HelpWindowEngine(owner, file, command, context);
}

void ws::SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }
