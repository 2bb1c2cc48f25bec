/*
 * Drives the main window through the shared fixture: entries are set in boxes found by name,
 * press() or a key runs the computation, and results are read back by name as drawn text, full
 * text, tooltip and accessible description. The tests cover the worked example's results, how N
 * and d are rewritten after a run, the keys that compute, a fault that keeps partial results and
 * typed entries, the marking of results a press did not reach, long results drawn rounded yet
 * copied whole, mouse selection and the Tab order.
 */
#include "main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "contrast.h"
#include "rounded_forms.h"
#include "screen_table.h"
#include "window_fixture.h"

namespace trelvin {
namespace {

// Drops alpha, giving the colour in the form contrastRatio takes.
Rgb rgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

using MainWindowTest = WindowFixture;

// The expected values fit one another: lme(1) 0.8 = √0.64, nfitl 0.68 = 1 − 0.64 · 0.5, nq 0.64 =
// (1 − 0.68) / (1 − 0.5), and nw 43.736… = −98 · ln 0.64, with 2 df in the p tooltip.
TEST_F(MainWindowTest, ComputeShowsEveryResult) {
    enterWorkedExample();
    press();
    EXPECT_EQ(shown("lmesq(1)"), "0.64");
    EXPECT_EQ(shown("lme(1)"), "0.8");
    EXPECT_EQ(shown("lme(2)"), "0.707106781186548");
    EXPECT_EQ(shown("smesq(1)"), "0.5");
    EXPECT_EQ(shown("sme(1)"), "0.707106781186548");
    EXPECT_EQ(shown("lmesq(3)"), "");
    EXPECT_EQ(shown("nfitl"), "0.68");
    EXPECT_EQ(shown("nfits"), "0.5");
    EXPECT_EQ(shown("nq"), "0.64");
    EXPECT_EQ(shown("nw"), "43.7361360575851");
    EXPECT_EQ(shown("np"), " p < .01");
    EXPECT_EQ(result("np")->text(), " p < .01");  // the verdict is never cut
    EXPECT_TRUE(messages.isEmpty());

    EXPECT_EQ(label("lme(2)")->toolTip(), "0.707106781186548");
    EXPECT_EQ(label("np")->toolTip(), "Exact p = 3.18E-10 (chi-square, 2 df)");
    EXPECT_EQ(label("nw")->accessibleDescription(), "W");
    EXPECT_EQ(label("sme(1)")->accessibleDescription(), "Smaller model, sub-model 1, e");
}

TEST_F(MainWindowTest, EmptySheetWithOnlyNAndD) {
    box("n")->setText("  100 cases");
    box("d")->setText("0");
    press();
    // N is rewritten to its leading whole number; with no rows both fits are 0, so nq is (1 − 0) /
    // (1 − 0) = 1, and d = 0 gives no test.
    EXPECT_EQ(box("n")->text(), "100");
    EXPECT_EQ(box("d")->text(), "0");
    EXPECT_EQ(shown("nfitl"), "0");
    EXPECT_EQ(shown("nfits"), "0");
    EXPECT_EQ(shown("nq"), "1");
    EXPECT_EQ(shown("nw"), "0");
    EXPECT_EQ(shown("np"), " no test");
    EXPECT_EQ(label("np")->toolTip(), "No test: d must be a whole number from 1 to 1,000,000");

    box("n")->setText("  50 x");
    press();
    EXPECT_EQ(box("n")->text(), "50");
}

TEST_F(MainWindowTest, ReturnOrEnterComputesInAnyBoxAndOnTheButton) {
    enterWorkedExample();
    // Return in any box computes without press(); keypad Enter counts the same, and d = 1 turns
    // the test to 1 df.
    QTest::keyClick(box("smr(7)"), Qt::Key_Return);
    EXPECT_EQ(shown("np"), " p < .01");
    box("d")->setText("1");
    QTest::keyClick(box("d"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(label("np")->toolTip(), "Exact p = 2.99E-11 (chi-square, 1 df)");

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        box("d")->setText(key == Qt::Key_Return ? "3" : "4");
        // On the button, a whole-number d is left as typed after either key.
        QTest::keyClick(button(), key);
        EXPECT_EQ(box("d")->text(), key == Qt::Key_Return ? "3" : "4");
    }
}

TEST_F(MainWindowTest, AFaultIsShownAsFarAsTheRunGotAndReportedOnce) {
    enterWorkedExample();
    press();
    box("lmr(1)")->setText("1.2");
    box("n")->setText("200 cases");
    // Row 1 at 1.2 makes 1 − R² = −0.2, whose root fails: lmesq(1) shows −0.2 while lme(1) and
    // nfitl keep the 0.8 and 0.68 of the press before.
    press();

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(),
              "The computation stopped: an argument without a value. Sub-model 1 of the larger model has an "
              "R² above 1, so its 1-R² is negative and has no square root. Enter each R² as a proportion from 0 to 1 "
              "(36% is 0.36).");
    EXPECT_EQ(shown("lmesq(1)"), "-0.2");
    EXPECT_EQ(shown("lme(1)"), "0.8");
    EXPECT_EQ(shown("nfitl"), "0.68");
    EXPECT_EQ(shown("np"), " p < .01");
    // Every entry stays as typed, ready to be corrected.
    EXPECT_EQ(box("lmr(1)")->text(), "1.2");
    // A finished run rewrites N to its number; this one stopped first, so "200 cases" stays.
    EXPECT_EQ(box("n")->text(), "200 cases");
}

TEST_F(MainWindowTest, ResultsThisPressDidNotReachAreMarkedEarlier) {
    enterWorkedExample();
    press();
    ASSERT_FALSE(result("nw")->isEarlier());

    // After a fault: the row's e and every comparison result are earlier.
    box("lmr(1)")->setText("1.2");
    press();
    // Row 2's entries did not change, yet lmesq(2) counts as earlier because the run stopped at
    // row 1.
    for (const char* name : {"lme(1)", "lmesq(2)", "sme(1)", "nfitl", "nw", "np"}) {
        ResultLabel* earlier = result(name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(earlier->isEarlier());
        EXPECT_EQ(earlier->toolTip(), kEarlierTip);
        EXPECT_TRUE(earlier->accessibleDescription().endsWith(QLatin1String(kEarlierTip)));
        EXPECT_TRUE(earlier->font().italic());
        // The earlier colour must still reach 4.5:1 against kOrange, the WCAG minimum for normal
        // text, while contrasting less than the window's normal text.
        const double contrast = contrastRatio(rgb(earlier->palette().color(QPalette::WindowText)), kOrange);
        EXPECT_GE(contrast, 4.5);
        EXPECT_LT(contrast, contrastRatio(rgb(window.palette().color(QPalette::WindowText)), kOrange));
    }
    EXPECT_FALSE(result("lmesq(1)")->isEarlier());  // written before the fault
    EXPECT_FALSE(result("lmesq(3)")->isEarlier());  // never held a text

    // After a shorter list: the rows beyond its end are earlier.
    box("lmr(1)")->setText("0.36");
    // An empty lmr(2) ends the list at row 1, so row 2's results are not written by this press.
    box("lmr(2)")->setText("");
    press();
    EXPECT_FALSE(result("lmesq(1)")->isEarlier());
    EXPECT_FALSE(result("nw")->isEarlier());
    EXPECT_EQ(result("nw")->toolTip(), shown("nw"));
    EXPECT_FALSE(result("nw")->font().italic());
    EXPECT_TRUE(result("lmesq(2)")->isEarlier());
    EXPECT_TRUE(result("lme(2)")->isEarlier());
    EXPECT_EQ(shown("lme(2)"), "0.707106781186548");  // the text itself stays

    // The next press that writes them makes them current again.
    box("lmr(2)")->setText("0.5");
    press();
    EXPECT_FALSE(result("lme(2)")->isEarlier());
    EXPECT_EQ(result("lme(2)")->toolTip(), "0.707106781186548");
    EXPECT_EQ(result("lme(2)")->accessibleDescription(), "Larger model, sub-model 2, e");
}

TEST_F(MainWindowTest, ALongResultIsDrawnRoundedButCopiedWhole) {
    enterWorkedExample();
    // 1 − 0.999987654321099 is about 1.23E-05, which lmesq(3) draws in exponent form.
    box("lmr(3)")->setText("0.999987654321099");
    press();
    for (const char* name : {"nw", "lme(2)", "lmesq(3)"}) {
        SCOPED_TRACE(name);
        ResultLabel* w = result(name);
        const QString full = w->fullText();
        const QString drawn = w->text();
        const int room = w->contentsRect().width();
        ASSERT_NE(drawn, full);
        // The longest form that fits: rounded, never cut through a digit.
        const std::vector<std::string> forms = roundedForms(full.toStdString());
        const auto at = std::find(forms.begin(), forms.end(), drawn.toStdString());
        ASSERT_NE(at, forms.end()) << drawn.toStdString();
        EXPECT_LE(w->fontMetrics().horizontalAdvance(drawn), room);
        // The form listed just before the drawn one must be too wide, so the drawn text is the
        // first form that fits.
        EXPECT_GT(w->fontMetrics().horizontalAdvance(QString::fromStdString(*(at - 1))), room);
        EXPECT_EQ(w->toolTip(), full);
        EXPECT_EQ(w->accessibleName(), full);
    }
    EXPECT_TRUE(result("lmesq(3)")->text().endsWith("E-05"));  // an exponent form keeps its exponent

    // Copied by the keyboard after a selection, or from the context menu.
    ResultLabel* w = result("nw");
    const QString full = w->fullText();
    QApplication::clipboard()->clear();
    // The clipboard must then hold fullText rather than the rounded text drawn.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), full);

    QApplication::clipboard()->clear();
    chooseFromContextMenu(w, "edit-copy");
    EXPECT_EQ(QApplication::clipboard()->text(), full);
}

TEST_F(MainWindowTest, AResultCanBeSelectedWithTheMouse) {
    box("lmr(1)")->setText("0.5");
    press();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLabel* e = label("lme(1)");
    const int y = e->height() / 2;
    QTest::mousePress(e, Qt::LeftButton, {}, QPoint(1, y));
    // A drag along the label's middle from x = 1 to its right edge; the selection must be a prefix
    // of the drawn text.
    QTest::mouseMove(e, QPoint(e->width() - 1, y));
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(e->width() - 1, y));
    EXPECT_TRUE(e->hasSelectedText());
    EXPECT_TRUE(e->text().startsWith(e->selectedText())) << e->selectedText().toStdString();
    // Results are not in the Tab chain.
    EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus);
}

TEST_F(MainWindowTest, TabFollowsTheOrderOfTheInstruction) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList expected;
    for (int i = 1; i <= kRows; ++i) expected << QStringLiteral("lmr(%1)").arg(i);
    for (int i = 1; i <= kRows; ++i) expected << QStringLiteral("smr(%1)").arg(i);
    expected << "n" << "d" << "Command1" << "lmr(1)";

    // Counting starts at the widget focused when the window activates, which must be lmr(1); the
    // last Tab wraps from Command1 back to it.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);

    // Space on the focused button presses it.
    box("n")->setText("7");
    QTest::keyClick(button(), Qt::Key_Space);
    // N = 7 alone still computes: nw shows 0 and the empty d is written back as 0.
    EXPECT_EQ(shown("nw"), "0");
    EXPECT_EQ(box("d")->text(), "0");
}

}  // namespace
}  // namespace trelvin
