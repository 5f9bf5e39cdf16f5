// Process start: the Qt application object.
#include "QtAccessibility.h"
#include "QtBackend.h"
#include "QtStartup.h"

#include <QApplication>

#include <clocale>

namespace qtws {

namespace {
TestObserver* g_observer = nullptr;
}

TestObserver* Observer() { return g_observer; }
void SetObserver(TestObserver* observer) { g_observer = observer; }

}  // namespace qtws

void ws::Initialize(int, char** argv) {
    // The program takes no command line: Qt sees only the program name.
    static int argc = 1;
    static char* args[] = {argv && argv[0] ? argv[0] : const_cast<char*>("yearwise"), nullptr};
    if (QApplication::instance() == nullptr) {
        QApplication* app = qtws::StartToolkit(argc, args);
        app->setQuitOnLastWindowClosed(false);
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Yearwise"));  // ties windows to the desktop entry
        // Qt adopts the desktop's locale; the program's texts are the same
        // everywhere, so the C library stays in the "C" locale.
        std::setlocale(LC_ALL, "C");
        qtws::InstallAccessibility();
    }
}

// Copied here, not through QByteArray::toStdString: that copy runs in a
// page of the C++ library nothing else of the start needs, which costs the
// process 64 kB more resident memory.
std::string ws::ModulePath() {
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}
