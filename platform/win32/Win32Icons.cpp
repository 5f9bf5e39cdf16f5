// Icon 128 from the program's resources, and drawing it.
#include "Win32Backend.h"

#include <vector>

using namespace w32;

namespace {

// Every icon handle this back end gave out, with its resource and size.
struct LoadedIcon {
    int id;
    int size;
    HICON icon;
    bool asLoaded;  // the one LoadIconResource returns
};
std::vector<LoadedIcon> g_icons;

const LoadedIcon* Find(HICON icon) {
    for (const LoadedIcon& l : g_icons) {
        if (l.icon == icon) return &l;
    }
    return nullptr;
}

}  // namespace

ws::Icon ws::LoadIconResource(int id) {
    for (const LoadedIcon& l : g_icons) {
        if (l.id == id && l.asLoaded) return reinterpret_cast<Icon>(l.icon);
    }
    // Shared with the system and never released; nullptr while the file
    // carries no such icon group.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                             ::GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
    if (icon != nullptr) g_icons.push_back({id, ::GetSystemMetrics(SM_CXICON), static_cast<HICON>(icon), true});
    return reinterpret_cast<Icon>(icon);
}

HICON w32::IconAtSize(int id, int size) {
    for (const LoadedIcon& l : g_icons) {
        if (l.id == id && l.size == size && !l.asLoaded) return l.icon;
    }
    // Not shared: the system keeps one shared image per resource whatever
    // the size asked for. These too are kept for the program's life.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
    if (icon == nullptr) return nullptr;
    g_icons.push_back({id, size, static_cast<HICON>(icon), false});
    return static_cast<HICON>(icon);
}

LRESULT w32::SetWindowIcon(HWND window, WPARAM which, HICON icon) {
    const LoadedIcon* ours = Find(icon);
    const int id = ours ? ours->id : 0;
    DialogState* d = StateOf(window);
    if (d != nullptr) (which == ICON_SMALL ? d->smallIconId : d->bigIconId) = id;
    if (id != 0) {
        // The scale the dialog is laid out for, which a move to another
        // screen changes before the system's idea of the window's.
        const UINT dpi = d != nullptr && d->dpi != 0 ? d->dpi : DpiOf(window);
        const int size = MetricForDpi(which == ICON_SMALL ? SM_CXSMICON : SM_CXICON, dpi);
        if (HICON sized = IconAtSize(id, size)) icon = sized;
    }
    LRESULT previous = SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    // The caller set the program's icon, so that is what it gets back.
    if (const LoadedIcon* was = Find(reinterpret_cast<HICON>(previous)); was != nullptr && !was->asLoaded) {
        previous = reinterpret_cast<LRESULT>(ws::LoadIconResource(was->id));
    }
    return previous;
}

void ws::DrawIcon(Painter painter, int x, int y, Icon icon) {
    if (painter != nullptr && icon != nullptr) ::DrawIcon(painter->dc, x, y, ToNative(icon));
}
