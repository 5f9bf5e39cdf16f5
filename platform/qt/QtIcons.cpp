// Icon 128 from the images embedded in the program, its size, and drawing it.
#include "QtBackend.h"
#include "Resources.h"

#include <QDirIterator>

#include <map>

using namespace qtws;

HICON ws::LoadIconResource(int id) {
    static std::map<int, IconObject*> loaded;  // shared for the program's life
    if (const auto it = loaded.find(id); it != loaded.end()) return it->second;
    const IconResource* res = FindIconResource(id);
    if (res == nullptr || res->count == 0) return nullptr;
    auto* object = new IconObject;
    object->id = id;
    loaded[id] = object;
    return object;
}

// The only metrics asked of this back end: the standard icon's size.
int ws::GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    default: return 0;
    }
}

const QIcon& qtws::IconImages(ws::IconObject* object) {
    if (object->decoded) return object->icon;
    object->decoded = true;
    const IconResource* res = FindIconResource(object->id);
    QStringList files;
    for (int i = 0; i < res->count; ++i) files << QStringLiteral(":/yearwise/icon/") + QString::fromLatin1(res->files[i]);
    // The desktop asks for more sizes than a Windows icon group holds: the
    // same picture at those sizes is embedded under the group's number.
    QDirIterator sizes(QStringLiteral(":/yearwise/icon/%1").arg(object->id), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) files << sizes.next();
    QIcon icon;
    QList<QSize> have;
    for (const QString& file : files) {
        const QPixmap image(file);
        if (image.isNull() || have.contains(image.size())) continue;  // best image of each size first
        have.append(image.size());
        icon.addPixmap(image);
    }
    object->icon = icon;
    return object->icon;
}

void ws::DrawIcon(Painter painter, int x, int y, Icon icon) {
    if (painter == nullptr || icon == nullptr) return;
    const int size = GetSystemMetrics(SM_CXICON);
    painter->painter.drawPixmap(x, y, IconImages(icon).pixmap(size, size));
}
