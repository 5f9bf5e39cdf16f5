#include "QtStartup.h"
#include "QtStartupRules.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qtws {

namespace {

// What chose the platform: the arguments and environment of this start.
PlatformSettings g_settings;

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}


std::string waylandSocketPath() {
    std::string name = env("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    if (name[0] == '/') return name;
    const std::string dir = env("XDG_RUNTIME_DIR");
    return dir.empty() ? std::string() : dir + "/" + name;
}

bool canConnect(const std::string& socketPath) {
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

std::string machineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::FILE* file = std::fopen(path, "re");
        if (file == nullptr) continue;
        char id[64] = {};
        const bool read = std::fscanf(file, "%63s", id) == 1;
        std::fclose(file);
        if (read) return id;
    }
    return {};
}

// A session bus that an earlier program launched for this display owns a
// selection on the X server named after the user and the machine.
bool busAnnouncedOn(xcb_connection_t* connection) {
    const passwd* user = getpwuid(getuid());
    const std::string id = machineId();
    if (user == nullptr || id.empty()) return false;
    const std::string selection = std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + id;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(selection.size()), selection.c_str()),
        nullptr);
    if (atom == nullptr) return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}

// Only asked where the environment names no bus: the one place a second
// connection to the X server is worth its cost at start-up.
bool sessionBusRunning(bool wantsX) {
    if (!env("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string runtime = env("XDG_RUNTIME_DIR");
    if (!runtime.empty() && canConnect(runtime + "/bus")) return true;
    if (!wantsX || g_settings.display.empty()) return false;
    xcb_connection_t* x = xcb_connect(g_settings.display.c_str(), nullptr);
    const bool announced = !xcb_connection_has_error(x) && busAnnouncedOn(x);
    xcb_disconnect(x);
    return announced;
}

struct Platforms {
    bool needsDisplay = false;
    bool wantsX = false;
    bool wantsWayland = false;
};

Platforms platformsWanted() {
    const std::vector<std::string> candidates = PlatformCandidates(g_settings);
    Platforms p;
    p.needsDisplay = !candidates.empty();
    for (const std::string& name : candidates) {
        p.wantsX = p.wantsX || name == "xcb";
        p.wantsWayland = p.wantsWayland || IsWaylandPlatform(name);
        // offscreen, minimal, eglfs, vnc, ...: none needs a display server.
        if (name != "xcb" && !IsWaylandPlatform(name)) p.needsDisplay = false;
    }
    return p;
}

bool canReachX() {
    if (g_settings.display.empty()) return false;
    xcb_connection_t* x = xcb_connect(g_settings.display.c_str(), nullptr);
    const bool reached = !xcb_connection_has_error(x);
    xcb_disconnect(x);
    return reached;
}

// Asked only once the toolkit has failed to start, so a working start pays
// for no connection of its own. False where a display the toolkit wants can
// be reached, or none is needed; otherwise the display's name ("" for none).
bool displayUnreachable(std::string& display) {
    const Platforms p = platformsWanted();
    if (!p.needsDisplay) return false;
    if (p.wantsX && canReachX()) return false;
    if (p.wantsWayland && canConnect(waylandSocketPath())) return false;
    // The display the user named: X's where it is set, else Wayland's.
    display = p.wantsWayland && (!p.wantsX || g_settings.display.empty()) && !g_settings.waylandDisplay.empty()
                  ? g_settings.waylandDisplay
                  : g_settings.display;
    return true;
}

// Where the toolkit looks for platform plug-ins.
QStringList platformPluginDirs() {
    QStringList dirs;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) dirs << own;
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        dirs << path + QStringLiteral("/platforms");
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return dirs;
}

// Whether a plug-in file there offers `platform`: its metadata names it
// among its keys (read without loading the library).
bool pluginInstalled(const std::string& platform) {
    const QString wanted = QString::fromStdString(platform);
    for (const QString& dir : platformPluginDirs()) {
        for (const QFileInfo& file : QDir(dir).entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonArray keys =
                QPluginLoader(file.absoluteFilePath()).metaData().value(QStringLiteral("MetaData")).toObject().value(
                    QStringLiteral("Keys")).toArray();
            for (const auto& key : keys) {
                if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0) return true;
            }
        }
    }
    return false;
}

// While the application object is being made, the toolkit's messages are
// held back: a failed start shows one clear line, a good one shows them all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage>* g_held = nullptr;
QtMessageHandler g_previous = nullptr;

void replay(QtMsgType type, const QByteArray& category, const QString& text) {
    g_previous(type, QMessageLogContext(nullptr, 0, nullptr, category.isNull() ? nullptr : category.constData()), text);
}

void holdDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_held->push_back({type, QByteArray(context.category), text});
        return;
    }
    // The toolkit aborts once this returns: end the process cleanly first.
    std::string display;
    const Platforms wanted = platformsWanted();
    const std::string missing = MissingPluginLine(
        g_settings, pluginInstalled,
        {wanted.wantsWayland && canConnect(waylandSocketPath()), wanted.wantsX && canReachX()});
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
    } else if (displayUnreachable(display)) {
        std::fprintf(stderr, "yearwise: cannot open the display %s\n",
                     display.empty() ? "(none is set)" : display.c_str());
    } else {
        for (const HeldMessage& m : *g_held) replay(m.type, m.category, m.text);
        replay(type, QByteArray(context.category), text);
    }
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

QApplication* StartToolkit(int& argc, char** argv) {
    g_settings = ReadPlatformSettings(argc, argv);
    // Without a bus, the D-Bus library would launch one (dbus-launch, then a
    // daemon that outlives the program and files under ~/.dbus) for the
    // toolkit's accessibility bridge. The program needs none of that.
    if (!sessionBusRunning(platformsWanted().wantsX)) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    std::vector<HeldMessage> held;
    g_held = &held;
    g_previous = qInstallMessageHandler(holdDuringStart);
    auto* app = new QApplication(argc, argv);
    qInstallMessageHandler(g_previous);
    g_held = nullptr;
    for (const HeldMessage& m : held) replay(m.type, m.category, m.text);
    return app;
}

}  // namespace qtws
