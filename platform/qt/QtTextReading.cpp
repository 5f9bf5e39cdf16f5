/*
 * Answers a screen reader's questions about a one-line text as a string plus a half-open range of
 * offsets, start to end. A request without an answer gives an empty string and -1 for both
 * offsets. Line, paragraph and no boundary mean the whole text, characters are cut by index, and
 * words and sentences go through PieceAround. The Before and After functions find the piece around
 * the offset and then ask SingleLineAt for its neighbour.
 */
#include "QtTextReading.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace qtws {

namespace {

QString Piece(const QString& text, int start, int end, int* outStart, int* outEnd) {
    *outStart = start;
    *outEnd = end;
    return text.mid(start, end - start);
}

QString Nothing(int* start, int* end) {
    *start = *end = -1;
    return {};
}

// The word or sentence holding `offset`: from the boundary at or before it
// to the next one. At the text's end that is the last piece.
bool PieceAround(const QString& text, int offset, QTextBoundaryFinder::BoundaryType type, int* start, int* end) {
    if (text.isEmpty()) return false;
    // The caret's place after the last character belongs to the last piece: in "ab cd", offset 5
    // becomes 4 and the piece is 3 to 5. The empty text is turned away above because the clamp's
    // upper limit would be -1.
    offset = std::clamp(offset, 0, static_cast<int>(text.size()) - 1);
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    if (!finder.isAtBoundary()) finder.toPreviousBoundary();
    *start = static_cast<int>(std::max<qsizetype>(0, finder.position()));
    finder.setPosition(offset);
    const qsizetype next = finder.toNextBoundary();
    *end = next < 0 ? static_cast<int>(text.size()) : static_cast<int>(next);
    return *end > *start;
}

QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType boundary) {
    // Any boundary that is not a sentence is handled as a word; callers deal with characters and
    // whole lines beforehand.
    return boundary == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence : QTextBoundaryFinder::Word;
}

bool WholeLine(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

}  // namespace

void WholeRun(int length, int offset, int* start, int* end) {
    // An offset equal to the length is still inside the run, so the caret's end position gets an
    // answer.
    if (offset < 0 || offset > length) {
        *start = *end = -1;
        return;
    }
    *start = 0;
    *end = length;
}

QString SingleLineAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset > length) return Nothing(start, end);
    if (WholeLine(boundary)) return Piece(text, 0, length, start, end);
    if (boundary == QAccessible::CharBoundary) {
        // At the end there is no character, but the position is valid: the answer is an empty
        // piece at the length, not -1.
        if (offset == length) return Piece(text, length, length, start, end);
        return Piece(text, offset, offset + 1, start, end);
    }
    if (!PieceAround(text, offset, FinderType(boundary), start, end)) return Nothing(start, end);
    return text.mid(*start, *end - *start);
}

QString SingleLineBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) {
    const int length = static_cast<int>(text.size());
    // A whole line has no line before it, and nothing precedes offset 0.
    if (offset <= 0 || offset > length || WholeLine(boundary)) return Nothing(start, end);
    if (boundary == QAccessible::CharBoundary) return Piece(text, offset - 1, offset, start, end);
    int s = 0, e = 0;
    // In "ab cd" at offset 4 the word starts at 3, so offset 2 is asked next and gives the blank,
    // 2 to 3. A piece starting at 0 is the first one.
    if (!PieceAround(text, offset, FinderType(boundary), &s, &e) || s == 0) return Nothing(start, end);
    return SingleLineAt(text, s - 1, boundary, start, end);
}

QString SingleLineAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start,
                        int* end) {
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset >= length || WholeLine(boundary)) return Nothing(start, end);
    if (boundary == QAccessible::CharBoundary) {
        // In "abc", offset 1 gives "c" and offset 2 gives nothing.
        if (offset + 1 >= length) return Nothing(start, end);
        return Piece(text, offset + 1, offset + 2, start, end);
    }
    int s = 0, e = 0;
    // The end of this piece is the first offset of the next one, unless the text ends there.
    if (!PieceAround(text, offset, FinderType(boundary), &s, &e) || e >= length) return Nothing(start, end);
    return SingleLineAt(text, e, boundary, start, end);
}

QString WithoutAccessKey(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the '&' and copying whatever follows handles both cases: "&Save && E&xit"
        // becomes "Save & Exit". An '&' at the very end has nothing to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out.append(text[i]);
    }
    return out;
}

}  // namespace qtws
