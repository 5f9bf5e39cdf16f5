#include "QtDialogUnits.h"

#include "DesktopFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace qtws {

namespace {
// Dialog units scale with the template font: x by a quarter of the average
// letter width, y by an eighth of the font height, rounded like MulDiv.
int MulDiv(int value, int numerator, int denominator) {
    const long long p = static_cast<long long>(value) * numerator;
    return static_cast<int>((p >= 0 ? p + denominator / 2 : p - denominator / 2) / denominator);
}
}  // namespace

QFont TemplateFont(const DialogTemplate& tmpl) {
    const QString family = QString::fromLatin1(tmpl.fontName);
    // The desktop's general font, as its platform theme gives it: its size
    // sets the template font's, so the whole layout follows the desktop.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double points = ws::TemplatePointSize(tmpl.pointSize, desktop.pointSizeF());
    // Looked up in the list of installed families, not by matching a font:
    // a match for a family the desktop lacks searches the fallbacks, and
    // its font would be thrown away.
    const QStringList installed = QFontDatabase::families();
    QFont font(family);
    if (!installed.contains(family, Qt::CaseInsensitive)) {
        // Not on this desktop: its general font, told to fall back on a
        // sans serif only where that font is missing too (the hint makes
        // the toolkit search the fallbacks once more).
        font = desktop;
        if (!installed.contains(font.family(), Qt::CaseInsensitive)) font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(points);
    return font;
}

QPoint MeasureBaseUnits(const QFont& font) {
    const QFontMetrics fm(font);
    const int width52 = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QPoint((width52 / 26 + 1) / 2, fm.height());
}

QRect DialogUnitsToPixels(QPoint baseUnits, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, baseUnits.x(), 4), MulDiv(y, baseUnits.y(), 8), MulDiv(cx, baseUnits.x(), 4),
                 MulDiv(cy, baseUnits.y(), 8));
}

}  // namespace qtws
