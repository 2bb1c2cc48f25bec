#include "label_wrap.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "screen_table.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

TEST(WrapAtSpaces, BreaksOnlyAtSpacesAndKeepsWhatShows) {
    const QFontMetrics metrics{QFont()};
    const int tall = 10 * metrics.lineSpacing();
    const auto wrap = [&](const char* text, int width, int height) {
        return wrapAtSpaces(QString::fromUtf8(text), metrics, QSize(width, height));
    };
    const int oneTwo = metrics.horizontalAdvance(QStringLiteral("  one two"));
    const int nEquals = metrics.horizontalAdvance(QStringLiteral("N ="));

    EXPECT_EQ(wrap("  one two three", oneTwo, tall), "  one two\nthree");
    EXPECT_EQ(wrap("one  two", metrics.horizontalAdvance(QStringLiteral("one")), tall), "one\ntwo");
    // A word wider than the label stays whole on its line.
    EXPECT_EQ(wrap("0.707106781186548", 10, tall), "0.707106781186548");
    EXPECT_EQ(wrap("ab 0.707106781186548", 10, tall), "ab\n0.707106781186548");
    // A run of spaces wider than the label is a blank line of its own.
    EXPECT_EQ(wrap("N =               d =", nEquals, tall), "N =\n\nd =");
    EXPECT_EQ(wrap("    R²", 1000, tall), "    R²");
    EXPECT_EQ(wrap("model. ", 1000, tall), "model. ");
    EXPECT_EQ(wrap("", 10, tall), "");
    // Lines of which less than half would show are left out.
    const int spacing = metrics.lineSpacing();
    const int three = metrics.horizontalAdvance(QStringLiteral("three"));
    EXPECT_EQ(wrap("one two three", three, spacing + spacing / 2), "one\ntwo");
    EXPECT_EQ(wrap("one two three", three, spacing + spacing / 2 - 1), "one");
    EXPECT_EQ(wrap("one two", three, 1), "one");
}

// The layout's scale search counts lines with wrapShape and the labels show
// what wrapLines builds: at every width they must agree, or the search
// would choose a scale at which a caption does not fit.
TEST(WrapShape, AgreesWithTheLinesBuiltAtEveryWidth) {
    const QFontMetricsF metrics{QFont()};
    QStringList captions = {"", "   ", "model. ", "N =               d =", "ab 0.707106781186548", "  one  two   "};
    for (const Control& control : screenControls())
        if (!control.caption.empty()) captions << QString::fromStdString(control.caption);
    for (const QString& caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        const MeasuredCaption measured = measureCaption(caption, metrics);
        const int widest = static_cast<int>(metrics.horizontalAdvance(caption)) + 4;
        for (int width = 0; width <= widest; ++width) {
            const WrappedLines lines = wrapLines(measured, width);
            const WrapShape shape = wrapShape(measured, width);
            ASSERT_EQ(shape.lines, lines.lines.size()) << "at width " << width;
            ASSERT_EQ(shape.widest, lines.widest) << "at width " << width;
        }
    }
}

// Measuring words through one shared set of widths gives each piece the
// width it has alone, so captions measured together wrap as when measured
// apart.
TEST(TextWidths, GiveEachTextItsOwnWidth) {
    const QFontMetricsF metrics{QFont()};
    TextWidths widths(metrics);
    for (const char* text : {"R²", "  ", "R²", "1-R²", "", "               ", "Compute", "  "})
        EXPECT_EQ(widths.of(QString::fromUtf8(text)), metrics.horizontalAdvance(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace trelvin
