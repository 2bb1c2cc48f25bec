#include "label_wrap.h"

#include <algorithm>

namespace trelvin {

MeasuredCaption measureCaption(const QString& text, const QFontMetricsF& metrics) {
    MeasuredCaption caption;
    qsizetype i = 0;
    do {
        const qsizetype spacesStart = i;
        while (i < text.size() && text[i] == u' ') ++i;
        const qsizetype wordStart = i;
        while (i < text.size() && text[i] != u' ') ++i;
        MeasuredCaption::Piece piece;
        piece.spaces = text.mid(spacesStart, wordStart - spacesStart);
        piece.word = text.mid(wordStart, i - wordStart);
        piece.spacesWidth = metrics.horizontalAdvance(piece.spaces);
        piece.wordWidth = metrics.horizontalAdvance(piece.word);
        caption.pieces.push_back(std::move(piece));
    } while (i < text.size());
    return caption;
}

WrappedLines wrapLines(const MeasuredCaption& caption, qreal width) {
    WrappedLines wrapped;
    QString line;
    qreal lineWidth = 0;
    const auto endLine = [&](QString next, qreal nextWidth) {
        wrapped.lines << line;
        wrapped.widest = std::max(wrapped.widest, lineWidth);
        line = std::move(next);
        lineWidth = nextWidth;
    };
    bool first = true;
    for (const MeasuredCaption::Piece& piece : caption.pieces) {
        if (first) {
            line = piece.spaces + piece.word;
            lineWidth = piece.spacesWidth + piece.wordWidth;
            first = false;
        } else if (piece.word.isEmpty()) {
            // Trailing spaces show nothing; keep them only where they fit.
            if (lineWidth + piece.spacesWidth <= width) {
                line += piece.spaces;
                lineWidth += piece.spacesWidth;
            }
        } else if (lineWidth + piece.spacesWidth + piece.wordWidth <= width) {
            line += piece.spaces + piece.word;
            lineWidth += piece.spacesWidth + piece.wordWidth;
        } else {
            const bool blankLine = piece.spacesWidth > width;
            endLine(piece.word, piece.wordWidth);
            if (blankLine) wrapped.lines << QString();
        }
    }
    endLine({}, 0);
    return wrapped;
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
