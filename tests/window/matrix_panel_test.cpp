#include "matrix_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "matrix_messages.h"
#include "number_text.h"
#include "window_fixture.h"

namespace trelvin {
namespace {

// A correlation table as a paper prints it: a lower triangle, names in the
// first column, dashes on the diagonal.
constexpr const char* kPrinted =
    "1. Education     \u2014\n"
    "2. Aspiration    .42   \u2014\n"
    "3. Occupation    .30   .45   \u2014\n"
    "4. Income        .25   .38   .52   \u2014\n"
    "5. Satisfaction  .20   .31   .40   .47   \u2014\n";

// lavaan's chi-square difference for the paths ticked below at N = 250.
constexpr double kDeltaChiSquare = 17.474743996423129;

class MatrixPanelTest : public WindowFixture {
protected:
    MatrixPanelTest() { deliverFillsTo(panel, window); }

    QPlainTextEdit* pasteBox() { return panel.findChild<QPlainTextEdit*>(QStringLiteral("matrix")); }
    QTableView* grid() { return panel.findChild<QTableView*>(QStringLiteral("paths")); }
    QTableWidget* equations() { return panel.findChild<QTableWidget*>(QStringLiteral("equations")); }
    QPushButton* use() { return panel.findChild<QPushButton*>(QStringLiteral("fill")); }
    QString panelLabel(const char* name) { return panel.findChild<QLabel*>(QLatin1String(name))->text(); }
    QString equation(int row, int column) { return equations()->item(row, column)->text(); }

    // Pastes as the user does, then waits for the read that follows the pause.
    void paste(const QString& text) {
        pasteBox()->selectAll();
        pasteBox()->insertPlainText(text);
        auto* pause = panel.findChild<QTimer*>(QStringLiteral("pause"));
        ASSERT_TRUE(pause->isActive());
        ASSERT_TRUE(QTest::qWaitFor([pause] { return !pause->isActive(); }));
    }
    QModelIndex cell(int cause, int effect) { return grid()->model()->index(effect, cause); }
    void click(int cause, int effect) {
        grid()->scrollTo(cell(cause, effect));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cell(cause, effect)).center());
    }
    void pressSpace(int cause, int effect) {
        grid()->setFocus();
        grid()->setCurrentIndex(cell(cause, effect));
        QTest::keyClick(grid(), Qt::Key_Space);
    }
    QString mark(int cause, int effect) { return cell(cause, effect).data().toString(); }
    // The paths of the textbook case: every one in the larger model but
    // Education -> Satisfaction; four deleted in the smaller.
    void tickTextbookPaths() {
        click(0, 1);
        click(0, 2), click(0, 2);
        pressSpace(1, 2);
        pressSpace(0, 3), pressSpace(0, 3);
        click(1, 3), click(1, 3);
        pressSpace(2, 3);
        click(1, 4), click(1, 4);
        click(2, 4);
        pressSpace(3, 4);
    }

    MatrixPanel panel;
};

TEST_F(MatrixPanelTest, APrintedTriangleTickedAndUsedGivesLavaansQ) {
    paste(kPrinted);
    EXPECT_EQ(panelLabel("matrix-message"), QString::fromUtf8(matrix_text::kNoPaths.data()));
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("matrix-kind"))->currentText(), "correlation");
    EXPECT_EQ(grid()->model()->headerData(4, Qt::Horizontal).toString(), "5. Satisfaction");
    EXPECT_EQ(grid()->model()->headerData(2, Qt::Vertical).toString(), "3. Occupation");
    EXPECT_FALSE(use()->isEnabled());

    tickTextbookPaths();
    EXPECT_EQ(mark(0, 1), "\u2713");
    EXPECT_EQ(mark(0, 2), "\u2717");
    EXPECT_EQ(mark(0, 4), "");

    // Two quick clicks, the second of which the desktop delivers as a
    // double click, take a cell two steps on.
    const QPoint at = grid()->visualRect(cell(0, 4)).center();
    QWidget* cells = grid()->viewport();
    QTest::mouseClick(cells, Qt::LeftButton, {}, at);
    QTest::mousePress(cells, Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), cells->mapToGlobal(QPointF(at)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &doubleClick);
    QTest::mouseRelease(cells, Qt::LeftButton, {}, at);
    EXPECT_EQ(mark(0, 4), "\u2717");
    click(0, 4);
    EXPECT_EQ(mark(0, 4), "");
    EXPECT_EQ(panelLabel("matrix-message"), "");
    EXPECT_EQ(panelLabel("d"), "d = 4");
    ASSERT_EQ(equations()->rowCount(), 4);
    EXPECT_EQ(equation(0, 0), "2. Aspiration");
    EXPECT_EQ(equation(0, 1), "1. Education 0.42 / 0.42");
    EXPECT_EQ(equation(0, 2), "0.1764");
    // β by hand: (.30 − .45 · .42) / (1 − .42²) and (.45 − .30 · .42) / (1 − .42²).
    EXPECT_EQ(equation(1, 1), "1. Education 0.135 / deleted, 2. Aspiration 0.393 / 0.45");
    EXPECT_EQ(equation(1, 3), "0.2025");
    EXPECT_EQ(equation(3, 0), "5. Satisfaction");
    EXPECT_EQ(equation(3, 4), "4");
    EXPECT_EQ(equation(3, 5), "4");

    // Boxes left from an earlier model: beyond the four rows they are
    // emptied, and the N the user typed stays, since a matrix has none.
    box("lmr(7)")->setText("0.9");
    box("smr(5)")->setText("0.3");
    box("n")->setText("250");
    ASSERT_TRUE(use()->isEnabled());
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    use()->click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));  // brought forward for Compute
    EXPECT_EQ(box("lmr(1)")->text(), "0.1764");
    EXPECT_EQ(box("lmr(2)")->text(), equation(1, 2));
    EXPECT_EQ(box("smr(4)")->text(), equation(3, 3));
    EXPECT_EQ(box("lmr(7)")->text(), "");
    EXPECT_EQ(box("smr(5)")->text(), "");
    EXPECT_EQ(box("d")->text(), "4");
    EXPECT_EQ(box("n")->text(), "250");

    press();
    EXPECT_NEAR(*strictNumber(shown("nq").toStdString()), std::exp(-kDeltaChiSquare / 250), 1e-12);
    EXPECT_NEAR(*strictNumber(shown("nw").toStdString()), (250.0 - 4) / 250 * kDeltaChiSquare, 1e-9);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MatrixPanelTest, RawDataWritesNAndALeftOutRowIsExplained) {
    paste("x y z\n1 2 5\n2 1 5\n3 4 5\n4 3 1\n5 5 1\n6 2 NA\n");
    EXPECT_EQ(panelLabel("matrix-message").toStdString(), fillMessage(matrix_text::kCaseLeftOut, {"5"}));
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("matrix-kind"))->currentText(), "raw");
    click(0, 1), click(0, 1);  // x -> y deleted: y's only cause
    click(1, 2);
    ASSERT_EQ(equations()->rowCount(), 2);
    EXPECT_EQ(equation(0, 3), "0");
    EXPECT_EQ(equation(0, 5), "left out");
    EXPECT_EQ(equation(1, 5), "1");  // z moved up into the smaller model's first row
    EXPECT_EQ(panelLabel("notes").toStdString(), "y: " + fillMessage(matrix_text::kLeftOut, {"smaller"}));

    use()->click();
    EXPECT_EQ(box("n")->text(), "5");
    EXPECT_EQ(box("d")->text(), "1");
    EXPECT_EQ(box("smr(1)")->text(), equation(1, 3));
    EXPECT_EQ(box("smr(2)")->text(), "");
}

TEST_F(MatrixPanelTest, RefusalsShowTheCoresMessageAndDisableUse) {
    paste(kPrinted);
    tickTextbookPaths();
    ASSERT_TRUE(use()->isEnabled());

    paste("1\n.42 1\n.30 1.45 1\n.25 .38 .52 1\n.20 .31 .40 .47 1\n");
    EXPECT_EQ(panelLabel("matrix-message").toStdString(),
              fillMessage(matrix_text::kCorrelationBeyondOne, {"\u201cV3\u201d", "\u201cV2\u201d", "1.45"}));
    EXPECT_FALSE(use()->isEnabled());
    EXPECT_EQ(equations()->rowCount(), 0);
    EXPECT_EQ(panelLabel("d"), "d = \u2014");
    // The ticks survive the slip and count again once it is mended.
    EXPECT_EQ(mark(0, 2), "\u2717");
    paste(kPrinted);
    EXPECT_TRUE(use()->isEnabled());
    EXPECT_EQ(panelLabel("d"), "d = 4");

    // A path back from Satisfaction to Education closes a cycle.
    click(4, 0);
    EXPECT_TRUE(isMatrixMessage(panelLabel("matrix-message").toStdString()));
    EXPECT_TRUE(panelLabel("matrix-message").contains("1. Education"));
    EXPECT_FALSE(use()->isEnabled());

    // A press of a disabled button writes nothing.
    box("lmr(1)")->setText("0.5");
    use()->click();
    EXPECT_EQ(box("lmr(1)")->text(), "0.5");
}

// A click refits the paste as last read; an edit still waiting for its
// pause is read first, so the fit is never of an older paste.
TEST_F(MatrixPanelTest, AClickRightAfterAnEditFitsTheNewPaste) {
    paste("X 1\nY .4 1\n");
    click(0, 1);
    EXPECT_EQ(equation(0, 2), "0.16");
    pasteBox()->selectAll();
    pasteBox()->insertPlainText(QStringLiteral("X 1\nY .5 1\n"));
    click(0, 1);  // now deleted in the smaller model
    EXPECT_EQ(equation(0, 2), "0.25");
    EXPECT_EQ(equation(0, 3), "0");
}

TEST_F(MatrixPanelTest, TheChosenFormOverridesTheDetectedOne) {
    paste("4 1 1\n1 9 2\n1 2 16\n");
    auto* form = panel.findChild<QComboBox*>(QStringLiteral("matrix-kind"));
    EXPECT_EQ(form->currentText(), "covariance");
    form->setFocus();
    QTest::keyClick(form, Qt::Key_Up);  // to "correlation", as the keyboard chooses
    EXPECT_EQ(form->currentText(), "correlation");
    EXPECT_EQ(panelLabel("matrix-message").toStdString(), fillMessage(matrix_text::kDiagonalNotOne, {"\u201cV1\u201d", "4"}));
}

TEST_F(MatrixPanelTest, CellsTellTheirPathAndStateAndTheKeyboardSkipsTheDiagonal) {
    paste(kPrinted);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleInterface* cellInterface = table->tableInterface()->cellAt(2, 0);  // Education -> Occupation
    ASSERT_NE(cellInterface, nullptr);
    EXPECT_EQ(cellInterface->text(QAccessible::Name), "1. Education \u2192 3. Occupation");
    EXPECT_EQ(cellInterface->text(QAccessible::Description), "no path");
    pressSpace(0, 2);
    EXPECT_EQ(cellInterface->text(QAccessible::Description), "in both models");
    pressSpace(0, 2);
    EXPECT_EQ(cellInterface->text(QAccessible::Description), "deleted in the smaller model");
    pressSpace(0, 2);
    EXPECT_EQ(cellInterface->text(QAccessible::Description), "no path");

    // Tab leads from the paste box through the form's choice to the grid.
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    pasteBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());

    EXPECT_FALSE(cell(2, 2).flags() & Qt::ItemIsEnabled);
    grid()->setCurrentIndex(cell(1, 2));
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(grid()->currentIndex(), cell(3, 2));
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(mark(3, 2), "\u2713");
}

// Thirty variables, every pair correlated .1: the grid scrolls, and every
// cell can be brought into view whole.
TEST_F(MatrixPanelTest, ThirtyVariablesScrollAndEveryCellStaysWhole) {
    QString text;
    for (int row = 0; row < 30; ++row) {
        text += QStringLiteral("Variable%1").arg(row + 1);
        for (int column = 0; column < row; ++column) text += QStringLiteral(" .1");
        text += QStringLiteral(" 1\n");
    }
    paste(text);
    panel.show();
    ASSERT_EQ(grid()->model()->rowCount(), 30);
    EXPECT_TRUE(grid()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(grid()->horizontalScrollBar()->isVisible());
    EXPECT_LE(panel.height(), 1000);
    const int gridLine = grid()->showGrid() ? 1 : 0;
    const int side = grid()->horizontalHeader()->defaultSectionSize() - gridLine;
    for (int effect = 0; effect < 30; ++effect)
        for (int cause = 0; cause < 30; ++cause) {
            if (cause == effect) continue;
            grid()->scrollTo(cell(cause, effect));
            const QRect rect = grid()->visualRect(cell(cause, effect));
            ASSERT_TRUE(grid()->viewport()->rect().contains(rect)) << cause << " " << effect;
            ASSERT_EQ(rect.size(), QSize(side, side));
        }
    // The keyboard reaches the far corner too.
    grid()->setFocus();
    grid()->setCurrentIndex(cell(1, 0));
    for (int i = 0; i < 29; ++i) QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_End);
    EXPECT_EQ(grid()->currentIndex(), cell(28, 29));  // the diagonal's cell is skipped
    EXPECT_TRUE(grid()->viewport()->rect().contains(grid()->visualRect(cell(28, 29))));
}

}  // namespace
}  // namespace trelvin
