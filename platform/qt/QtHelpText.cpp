#include "QtHelpText.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace qtws {

QString PageText(const QTextDocument* doc, int start, int end) {
    // Position by position: a cursor's selected text across table cells
    // leaves out the cells' ends, and would no longer match the positions.
    QString text;
    text.reserve(std::max(0, end - start));
    for (int at = start; at < end; ++at) {
        QChar ch = doc->characterAt(at);
        const char16_t u = ch.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1 || u == 0xFDEF)
            ch = u'\n';
        else if (u == QChar::Nbsp)
            ch = u' ';
        text.append(ch);
    }
    return text;
}

namespace {

// The row of the table that holds `block`, its cells one after the other,
// as the eye reads it across; false outside tables.
bool TableRow(const QTextDocument* doc, const QTextBlock& block, int* start, int* end) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (table == nullptr) return false;
    const QTextTableCell cell = table->cellAt(block.position());
    if (!cell.isValid()) return false;
    *start = table->cellAt(cell.row(), 0).firstPosition();
    *end = std::min(doc->characterCount() - 1, table->cellAt(cell.row(), table->columns() - 1).lastPosition() + 1);
    return true;
}

// The block holding `offset` (the end of the text: the last block), or an
// invalid one outside the text.
QTextBlock BlockAt(const QTextDocument* doc, int offset) {
    const int last = doc->characterCount() - 1;
    if (offset < 0 || offset > last) return {};
    return doc->findBlock(std::min(offset, std::max(0, last - 1)));
}

using Stretch = QString (*)(const QTextDocument*, int, int*, int*);

// The stretch before or after the one holding `offset`; none (-1, -1)
// before the first or after the last.
QString Neighbour(Stretch at, const QTextDocument* doc, int offset, bool after, int* start, int* end) {
    int s = 0, e = 0;
    at(doc, offset, &s, &e);
    if (after ? e < 0 || e >= doc->characterCount() - 1 : s <= 0) {
        *start = *end = -1;
        return {};
    }
    return at(doc, after ? e : s - 1, start, end);
}

}  // namespace

QString PageLineAt(const QTextDocument* doc, int offset, int* start, int* end) {
    const int last = doc->characterCount() - 1;
    const QTextBlock block = BlockAt(doc, offset);
    if (!block.isValid()) {
        *start = *end = -1;
        return {};
    }
    // In a table a line is a row.
    if (TableRow(doc, block, start, end)) return PageText(doc, *start, *end);
    const QTextLayout* layout = block.layout();
    const int within = offset - block.position();
    int from = 0, length = block.length() - 1;
    if (layout != nullptr && layout->lineCount() > 0) {
        QTextLine line = layout->lineForTextPosition(std::clamp(within, 0, std::max(0, block.length() - 1)));
        if (!line.isValid()) line = layout->lineAt(layout->lineCount() - 1);
        from = line.textStart();
        length = line.textLength();
    }
    *start = block.position() + from;
    // The line's end, and the block's line end after its last line.
    *end = std::min(last, *start + length + (from + length >= block.length() - 1 ? 1 : 0));
    // A table's or frame's marker ends a line too.
    QString text = PageText(doc, *start, *end);
    if (const qsizetype cut = text.indexOf(u'\n'); cut >= 0 && cut + 1 < text.size()) {
        text.truncate(cut + 1);
        *end = *start + static_cast<int>(text.size());
    }
    return text;
}

QString PageLineBefore(const QTextDocument* doc, int offset, int* start, int* end) {
    return Neighbour(PageLineAt, doc, offset, false, start, end);
}

QString PageLineAfter(const QTextDocument* doc, int offset, int* start, int* end) {
    return Neighbour(PageLineAt, doc, offset, true, start, end);
}

QString PageSentenceAt(const QTextDocument* doc, int offset, int* start, int* end) {
    const QTextBlock block = BlockAt(doc, offset);
    if (!block.isValid()) {
        *start = *end = -1;
        return {};
    }
    // A row read cell by cell would part each figure from its name.
    if (TableRow(doc, block, start, end)) return PageText(doc, *start, *end);
    // Sentences end at paragraph ends, so the paragraph is enough to look in.
    const int from = block.position();
    const QString text = PageText(doc, from, std::min(doc->characterCount() - 1, from + block.length()));
    const int within = std::clamp(offset - from, 0, static_cast<int>(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    finder.setPosition(within);
    int s = within;
    if (within == text.size() || !finder.isAtBoundary()) s = std::max(0, static_cast<int>(finder.toPreviousBoundary()));
    finder.setPosition(s);
    const qsizetype next = finder.toNextBoundary();
    const int e = next < 0 ? static_cast<int>(text.size()) : static_cast<int>(next);
    *start = from + s;
    *end = from + e;
    return text.mid(s, e - s);
}

QString PageSentenceBefore(const QTextDocument* doc, int offset, int* start, int* end) {
    return Neighbour(PageSentenceAt, doc, offset, false, start, end);
}

QString PageSentenceAfter(const QTextDocument* doc, int offset, int* start, int* end) {
    return Neighbour(PageSentenceAt, doc, offset, true, start, end);
}

bool DropEmptyParagraphsAfterTables(QTextDocument* doc) {
    bool dropped = false;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlock before = b.previous(), after = b.next();
        if (b.length() != 1 || !before.isValid() || !after.isValid()) continue;
        QTextCursor c(b);
        if (c.currentTable() != nullptr || QTextCursor(before).currentTable() == nullptr ||
            QTextCursor(after).currentTable() != nullptr || QTextCursor(after).currentFrame() != c.currentFrame())
            continue;
        const QTextBlockFormat format = after.blockFormat();
        const QTextCharFormat chars = after.charFormat();
        c.beginEditBlock();
        c.deleteChar();  // its line end: the next paragraph's text moves up into it
        c.setBlockFormat(format);
        c.setBlockCharFormat(chars);
        c.endEditBlock();
        b = c.block();
        dropped = true;
    }
    return dropped;
}

int PartStart(const QTextDocument* doc, const QString& anchor) {
    if (anchor.isEmpty()) return -1;
    // The heading that holds or follows `at`, else `at`.
    const auto headingFrom = [](QTextBlock b, int at) {
        for (QTextBlock h = b; h.isValid(); h = h.next())
            if (h.blockFormat().headingLevel() > 0) return std::max(h.position(), at);
        return at;
    };
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // An empty anchor at a block's start lives in the block's format.
        if (b.charFormat().anchorNames().contains(anchor)) return headingFrom(b, b.position());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().anchorNames().contains(anchor)) return headingFrom(b, f.position());
        }
    }
    return -1;
}

QSize HelpWindowSize(int averageCharWidth, int lineSpacing, const QRect& workArea) {
    const QSize wanted(80 * std::max(1, averageCharWidth), 35 * std::max(1, lineSpacing));
    if (!workArea.isValid()) return wanted;
    const QSize room(workArea.width() * 9 / 10, workArea.height() * 9 / 10);
    return wanted.boundedTo(room).expandedTo(QSize(1, 1));
}

}  // namespace qtws
