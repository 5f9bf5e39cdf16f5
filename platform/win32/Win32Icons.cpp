// Icon 128 from the program's resources, and drawing it.
#include "Win32Backend.h"

using namespace w32;

ws::Icon ws::LoadIconResource(int id) {
    // Shared with the system and never released; nullptr while the file
    // carries no such icon group.
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                             ::GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
    return reinterpret_cast<Icon>(icon);
}

void ws::DrawIcon(Painter painter, int x, int y, Icon icon) {
    if (painter != nullptr && icon != nullptr) ::DrawIcon(painter->dc, x, y, ToNative(icon));
}
