/*
 * Measures a caption once into runs of spaces and words, then wraps it at any width by summing
 * those widths. wrapPieces holds the one rule: wrapLines hands it a builder that collects the text
 * of each line, and wrapShape hands it a counter of lines, so the two always agree on where lines
 * break. clippedToHeight drops the lines that would show less than half, and wrapAtSpaces chains
 * measuring, wrapping and clipping for one label size.
 */
#include "label_wrap.h"

#include <algorithm>

namespace trelvin {
namespace {

// The one wrapping rule behind wrapLines and wrapShape. It tells `lines` what
// to build: start(piece) opens the first line with the piece's spaces and
// word, append(text) adds to the current line, and next(word, blank) ends it
// and opens the next with `word`, after a blank line if `blank`.
template <typename Lines>
qreal wrapPieces(const MeasuredCaption& caption, qreal width, Lines& lines) {
    qreal widest = 0;
    qreal lineWidth = 0;
    bool first = true;
    for (const MeasuredCaption::Piece& piece : caption.pieces) {
        if (first) {
            lines.start(piece);
            lineWidth = piece.spacesWidth + piece.wordWidth;
            first = false;
        } else if (piece.word.isEmpty()) {
            // Trailing spaces show nothing; keep them only where they fit.
            if (lineWidth + piece.spacesWidth <= width) {
                lines.append(piece.spaces);
                lineWidth += piece.spacesWidth;
            }
        } else if (lineWidth + piece.spacesWidth + piece.wordWidth <= width) {
            lines.append(piece.spaces);
            lines.append(piece.word);
            lineWidth += piece.spacesWidth + piece.wordWidth;
        } else {
            widest = std::max(widest, lineWidth);
            // The spaces at a break are dropped. A run wider than the whole width adds a blank
            // line, so at width 100 a 120-wide run pushes its word two lines down. The new line's
            // width restarts at the word alone.
            lines.next(piece.word, piece.spacesWidth > width);
            lineWidth = piece.wordWidth;
        }
    }
    // The open line never passed through a break, so its width counts here.
    return std::max(widest, lineWidth);
}

}  // namespace

qreal TextWidths::of(const QString& text) {
    if (text.isEmpty()) return 0;
    const auto known = known_.constFind(text);
    if (known != known_.cend()) return *known;
    const qreal width = metrics_.horizontalAdvance(text);
    known_.insert(text, width);
    return width;
}

MeasuredCaption measureCaption(const QString& text, TextWidths& widths) {
    MeasuredCaption caption;
    qsizetype i = 0;
    // A do-while loop makes even empty text give one piece, so pieces is never empty. "  ab cd "
    // gives ("  ","ab"), (" ","cd") and (" ","").
    do {
        const qsizetype spacesStart = i;
        while (i < text.size() && text[i] == u' ') ++i;
        const qsizetype wordStart = i;
        while (i < text.size() && text[i] != u' ') ++i;
        MeasuredCaption::Piece piece;
        piece.spaces = text.mid(spacesStart, wordStart - spacesStart);
        piece.word = text.mid(wordStart, i - wordStart);
        piece.spacesWidth = widths.of(piece.spaces);
        piece.wordWidth = widths.of(piece.word);
        caption.pieces.push_back(std::move(piece));
    } while (i < text.size());
    return caption;
}

MeasuredCaption measureCaption(const QString& text, const QFontMetricsF& metrics) {
    TextWidths widths(metrics);
    return measureCaption(text, widths);
}

WrappedLines wrapLines(const MeasuredCaption& caption, qreal width) {
    struct Lines {
        QStringList done;
        QString line;
        void start(const MeasuredCaption::Piece& piece) { line = piece.spaces + piece.word; }
        void append(const QString& text) { line += text; }
        void next(const QString& word, bool blank) {
            done << line;
            if (blank) done << QString();
            line = word;
        }
    } lines;
    WrappedLines wrapped;
    wrapped.widest = wrapPieces(caption, width, lines);
    // next never pushes the line still open, so it is added here and the result holds at least one
    // line.
    lines.done << lines.line;
    wrapped.lines = std::move(lines.done);
    return wrapped;
}

WrapShape wrapShape(const MeasuredCaption& caption, qreal width) {
    struct Count {
        // The count starts at one for the line that start opens, matching the final push in
        // wrapLines.
        qsizetype lines = 1;
        void start(const MeasuredCaption::Piece&) {}
        void append(const QString&) {}
        void next(const QString&, bool blank) { lines += blank ? 2 : 1; }
    } count;
    const qreal widest = wrapPieces(caption, width, count);
    return {count.lines, widest};
}

QString clippedToHeight(QStringList lines, int lineSpacing, int height) {
    qsizetype shown = 1;
    while (shown < lines.size() && shown * lineSpacing + lineSpacing / 2 <= height) ++shown;
    lines.resize(shown);
    return lines.join(u'\n');
}

QString wrapAtSpaces(const QString& text, const QFontMetrics& metrics, QSize size) {
    const QStringList lines = wrapLines(measureCaption(text, QFontMetricsF(metrics)), size.width()).lines;
    return clippedToHeight(lines, metrics.lineSpacing(), size.height());
}

}  // namespace trelvin
