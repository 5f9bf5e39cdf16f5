#include "QtStartup.h"

#include <xcb/xcb.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace qtws {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The platform plugins the toolkit will try, in order: QT_QPA_PLATFORM (a
// ';'-separated list, each name optionally followed by ":options"), else the
// session's kind, else xcb.
std::vector<std::string> platformCandidates() {
    std::string list = env("QT_QPA_PLATFORM");
    if (list.empty()) list = env("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string name = list.substr(start, end - start);
        name = name.substr(0, name.find(':'));
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

bool isWayland(const std::string& name) { return name.rfind("wayland", 0) == 0; }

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
        std::ifstream file(path);
        std::string id;
        if (file >> id && !id.empty()) return id;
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

bool sessionBusRunning(xcb_connection_t* x) {
    if (!env("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string runtime = env("XDG_RUNTIME_DIR");
    if (!runtime.empty() && canConnect(runtime + "/bus")) return true;
    return x != nullptr && busAnnouncedOn(x);
}

}  // namespace

bool PrepareStartup() {
    const std::vector<std::string> candidates = platformCandidates();
    bool needsDisplay = !candidates.empty();
    bool wantsX = false, wantsWayland = false;
    for (const std::string& name : candidates) {
        wantsX = wantsX || name == "xcb";
        wantsWayland = wantsWayland || isWayland(name);
        // offscreen, minimal, eglfs, vnc, ...: none needs a display server.
        if (name != "xcb" && !isWayland(name)) needsDisplay = false;
    }

    xcb_connection_t* x = nullptr;
    if (wantsX && !env("DISPLAY").empty()) {
        x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            x = nullptr;
        }
    }
    if (needsDisplay && x == nullptr && !(wantsWayland && canConnect(waylandSocketPath()))) {
        const std::string display = wantsX || !wantsWayland ? env("DISPLAY") : env("WAYLAND_DISPLAY");
        std::fprintf(stderr, "yearwise: cannot open the display %s\n",
                     display.empty() ? "(none is set)" : display.c_str());
        return false;
    }

    // Without a bus, the D-Bus library would launch one (dbus-launch, then a
    // daemon that outlives the program and files under ~/.dbus) for the
    // toolkit's accessibility bridge. The program needs none of that.
    if (!sessionBusRunning(x)) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (x != nullptr) xcb_disconnect(x);
    return true;
}

}  // namespace qtws
