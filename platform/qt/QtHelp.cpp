// Help: the page the framework found, at its anchor, in a help window of
// the program's own: no browser, network or desktop service needed, and
// never modal, so the figures go on counting while it is open.
#include "QtBackend.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

using qtws::Q;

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

}  // namespace

bool ws::OpenHelpPage(Window, const std::string& pagePath, const std::string& anchor) {
    const QString page = Q(pagePath);
    QFile readable(page);
    if (!readable.open(QIODevice::ReadOnly)) return false;  // unreadable: the caller says so
    QPointer<HelpWindow>& window = OpenWindow();
    if (!window) window = new HelpWindow;
    QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    url.setFragment(Q(anchor));
    window->setSource(url);
    window->setWindowTitle(window->documentTitle().isEmpty() ? QStringLiteral("Yearwise Help") : window->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool ws::FileExists(const std::string& path) { return QFileInfo(Q(path)).isFile(); }
