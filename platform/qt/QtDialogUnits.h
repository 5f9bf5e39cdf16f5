// The template's font and the dialog units measured in it.
#pragma once

#include "DialogTemplate.h"

#include <QFont>
#include <QPoint>
#include <QRect>

namespace qtws {

// The template's font, or the desktop's general font where the desktop
// lacks it; at the template's size grown or shrunk with the desktop's font
// size (DesktopFont.h).
QFont TemplateFont(const DialogTemplate& tmpl);
// The average character width and the height of `font`: what one
// horizontal and one vertical dialog unit are measured from.
QPoint MeasureBaseUnits(const QFont& font);
// A rect in dialog units, in pixels. As the Windows dialog manager places
// controls: position and size are each converted on their own.
QRect DialogUnitsToPixels(QPoint baseUnits, int x, int y, int cx, int cy);

}  // namespace qtws
