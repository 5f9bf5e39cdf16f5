// Icon 128 from the program's resources, painting, timers, the system menu.
#include "Win32Backend.h"

using namespace w32;

ws::Icon ws::LoadIconResource(int id) {
    // Shared with the system and never released; nullptr while the file
    // carries no such icon group.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                             ::GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
    return reinterpret_cast<Icon>(icon);
}

// The PaintObject belongs to the caller until EndPaint deletes it. With no device context it is
// freed here and the caller gets nullptr, which DrawIcon and EndPaint ignore.
ws::Painter ws::BeginPaint(Window window) {
    auto* p = new PaintObject{};
    p->window = H(window);
    p->dc = ::BeginPaint(p->window, &p->ps);
    if (p->dc == nullptr) {
        delete p;
        return nullptr;
    }
    return p;
}

void ws::EndPaint(Window, Painter painter) {
    if (painter == nullptr) return;
    ::EndPaint(painter->window, &painter->ps);
    delete painter;
}

void ws::DrawIcon(Painter painter, int x, int y, Icon icon) {
    if (painter != nullptr && icon != nullptr) ::DrawIcon(painter->dc, x, y, HI(icon));
}

// Under a test observer without real timers no system timer is started, yet for a dialog the id is
// still recorded and the call succeeds, so a test can fire it by hand.
bool ws::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
    DialogState* d = StateOf(H(window));
    const TestObserver* o = Observer();
    const bool real = o == nullptr || o->RealTimers();
    if (real && ::SetTimer(H(window), id, milliseconds, nullptr) == 0) return false;
    // The flag remembers how this id was started, so that KillTimer asks the system only for a
    // real one; setting the same id again overwrites it.
    if (d != nullptr) d->timers[id] = real;
    return true;
}

bool ws::KillTimer(Window window, std::uintptr_t id) {
    DialogState* d = StateOf(H(window));
    // Without a DialogState nothing was recorded, so the system's answer is the result.
    if (d == nullptr) return ::KillTimer(H(window), id) != FALSE;
    const auto it = d->timers.find(id);
    if (it == d->timers.end()) return false;
    if (it->second) ::KillTimer(H(window), id);
    d->timers.erase(it);
    return true;
}

ws::Menu ws::GetSystemMenu(Window window, bool revert) {
    return reinterpret_cast<Menu>(::GetSystemMenu(H(window), revert ? TRUE : FALSE));
}

bool ws::AppendMenuItem(Menu menu, std::uint32_t flags, std::uintptr_t id, const std::string& text) {
    if (menu == nullptr) return false;
    // A separator shows no text, so whatever the caller passed is dropped.
    if ((flags & MF_SEPARATOR) != 0) return AppendMenuW(HM(menu), flags, id, nullptr) != FALSE;
    return AppendMenuW(HM(menu), flags, id, Wide(text).c_str()) != FALSE;
}
