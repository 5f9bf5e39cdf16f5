// What a screen reader asks of a one-line text: its runs of attributes and
// its text by character, word or line, answered for every offset from 0 to
// the text's end (the caret's place after the last character included).
#pragma once

#include <QAccessible>
#include <QString>

namespace qtws {

// A text without attributes is one run from its start to its end; a reader
// that walks the runs to the end reads the last character too.
void WholeRun(int length, int offset, int* start, int* end);

// The piece of a one-line `text` at, before or after `offset`.
QString SingleLineAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end);
QString SingleLineBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end);
QString SingleLineAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                        int* end);

// A control's text as it reads: '&' marks an access key, "&&" is a plain '&'.
QString WithoutAccessKey(const QString& text);

}  // namespace qtws
