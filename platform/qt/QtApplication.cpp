// Process start: the Qt application object.
#include "QtAccessibility.h"
#include "QtBackend.h"
#include "QtStartup.h"
#include "QtStartupRules.h"

#include <QApplication>

#include <clocale>
#include <vector>

void ws::Initialize(int argc, char** argv) {
    // Qt keeps the arguments for the application's life and takes its own
    // options (-platform, -style, ...) out of them; the program has none
    // of its own left by now.
    static int count = 0;
    static std::vector<char*> args;
    if (QApplication::instance() == nullptr) {
        args.assign(argv, argv + (argv ? argc : 0));
        if (args.empty()) args.push_back(const_cast<char*>("yearwise"));
        if (const char* preferred = qtws::PreferredPlatforms(qtws::ReadPlatformSettings(
                static_cast<int>(args.size()), args.data()))) {
            static char option[] = "-platform";
            args.insert(args.begin() + 1, {option, const_cast<char*>(preferred)});
        }
        count = static_cast<int>(args.size());
        args.push_back(nullptr);
        QApplication* app = qtws::StartToolkit(count, args.data());
        app->setQuitOnLastWindowClosed(false);
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Yearwise"));  // ties windows to the desktop entry
        // Qt adopts the desktop's locale; the program's texts are the same
        // everywhere, so the C library stays in the "C" locale.
        std::setlocale(LC_ALL, "C");
        qtws::InstallAccessibility();
    }
}

int ws::ToolkitOptionLength(int argc, char** argv, int i) { return qtws::ToolkitOptionLength(argc, argv, i); }

std::string ws::ToolkitOptionsHelp() {
    return "Qt's own options are passed on to it:\n"
           "  -platform NAME       the platform plug-in: wayland, xcb (X11), offscreen, ...\n"
           "  -platformtheme NAME  the platform theme\n"
           "  -style NAME          the widget style, such as fusion\n"
           "  -display DISPLAY     the X display (with the xcb plug-in)\n";
}

// Copied here, not through QByteArray::toStdString: that copy runs in a
// page of the C++ library nothing else of the start needs, which costs the
// process 64 kB more resident memory.
std::string ws::ModulePath() {
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}
