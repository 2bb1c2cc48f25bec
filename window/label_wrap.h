#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace trelvin {

// A caption cut into runs of spaces and the words after them, each measured
// once in one font. Wrapping it at any width is then only additions, which
// keeps the search for the layout's scale cheap: measuring every growing
// prefix of a line shapes the whole prefix again each time.
struct MeasuredCaption {
    struct Piece {
        QString spaces;  // before the word; for the first piece, the caption's leading spaces
        QString word;    // empty only for trailing spaces
        qreal spacesWidth = 0;
        qreal wordWidth = 0;
    };
    std::vector<Piece> pieces;
};

// Widths of texts in one font, each distinct text measured once: the
// window's captions share many words and runs of spaces, and measuring a
// word shapes it anew each time.
class TextWidths {
public:
    explicit TextWidths(const QFontMetricsF& metrics) : metrics_(metrics) {}
    qreal of(const QString& text);

private:
    QFontMetricsF metrics_;
    QHash<QString, qreal> known_;
};

MeasuredCaption measureCaption(const QString& text, TextWidths& widths);
MeasuredCaption measureCaption(const QString& text, const QFontMetricsF& metrics);

struct WrappedLines {
    QStringList lines;
    qreal widest = 0;  // the widest line's width
};

// What wrapLines gives, without building the lines: their number and the
// widest one's width. Cheap enough to try a caption at many widths.
struct WrapShape {
    qsizetype lines = 0;
    qreal widest = 0;
};

// Breaks a caption into lines at spaces only. Qt's own word wrap would also
// break at punctuation, splitting a number such as 0.707106781186548 after
// "0.".
// - The spaces at a break are dropped, except a run of spaces wider than the
//   label, which stands as a blank line of its own: captions use such runs
//   to push a word down beside the control it names.
// - Leading spaces are kept; a word wider than `width` stays whole on its own
//   line.
WrappedLines wrapLines(const MeasuredCaption& caption, qreal width);
WrapShape wrapShape(const MeasuredCaption& caption, qreal width);

// The lines that a label `height` high shows: all but those of which less
// than half would show, so no sliver of a clipped line shows under the last.
QString clippedToHeight(QStringList lines, int lineSpacing, int height);

// What a label of `size` shows of `text`: its lines wrapped at spaces and
// clipped to its height.
QString wrapAtSpaces(const QString& text, const QFontMetrics& metrics, QSize size);

}  // namespace trelvin
