// The help page's text as a screen reader reads it: plain characters, one
// per document position (the toolkit's frame and table markers become line
// ends), and lines as the view lays them out, a table cell's own included.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QTextDocument;

namespace qtws {
QString PageText(const QTextDocument* doc, int start, int end);
// The laid-out line holding `offset` (the end of the text: the last line).
QString PageLineAt(const QTextDocument* doc, int offset, int* start, int* end);
// The laid-out lines before and after the one holding `offset`; none
// (-1, -1) before the first line or after the last.
QString PageLineBefore(const QTextDocument* doc, int offset, int* start, int* end);
QString PageLineAfter(const QTextDocument* doc, int offset, int* start, int* end);

// Where the part named `anchor` begins: its heading (the first heading
// block at or after the anchor), else the anchor itself; -1 when the page
// has no such anchor.
int PartStart(const QTextDocument* doc, const QString& anchor);

// The help window's size: about 80 characters by 35 lines of the desktop's
// font, within nine tenths of the screen's work area (the rest left for the
// window's frame and title bar), whatever the screen and the font.
QSize HelpWindowSize(int averageCharWidth, int lineSpacing, const QRect& workArea);
}  // namespace qtws
