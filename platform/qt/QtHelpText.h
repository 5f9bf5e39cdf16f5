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
// Sentences as a reader's say-all reads them: in a table its row, as its
// line; elsewhere the sentence within its paragraph, with the paragraph's
// line end after its last.
QString PageSentenceAt(const QTextDocument* doc, int offset, int* start, int* end);
QString PageSentenceBefore(const QTextDocument* doc, int offset, int* start, int* end);
QString PageSentenceAfter(const QTextDocument* doc, int offset, int* start, int* end);

// The toolkit's reading of HTML leaves an empty paragraph after every table
// that another paragraph follows: a blank line on screen, and "blank" to a
// reader between the table's last row and the next line. Each such empty
// paragraph takes the next one's text and format instead; true when there
// was one.
bool DropEmptyParagraphsAfterTables(QTextDocument* doc);

// Where the part named `anchor` begins: its heading (the first heading
// block at or after the anchor), else the anchor itself; -1 when the page
// has no such anchor.
int PartStart(const QTextDocument* doc, const QString& anchor);

// The help window's size: about 80 characters by 35 lines of the desktop's
// font, within nine tenths of the screen's work area (the rest left for the
// window's frame and title bar), whatever the screen and the font.
QSize HelpWindowSize(int averageCharWidth, int lineSpacing, const QRect& workArea);
}  // namespace qtws
