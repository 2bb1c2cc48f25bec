// A press as the user meets it in the whole window: numbers typed as
// researchers write them, refused N and d, the result line in the status bar,
// Copy results, and the matrix panel opened from the File menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "app_window.h"
#include "copied_results.h"
#include "main_window.h"
#include "matrix_panel.h"
#include "path_grid_model.h"
#include "qt_printers.h"
#include "result_label.h"
#include "status_line.h"
#include "window_fixture.h"

namespace trelvin {
namespace {

using Cells = QList<QStringList>;

// The first table of an HTML text as a word processor reads it.
Cells htmlCells(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    Cells cells;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList texts;
            for (int column = 0; column < table->columns(); ++column) {
                QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
                cursor.setPosition(table->cellAt(row, column).lastPosition(), QTextCursor::KeepAnchor);
                texts << cursor.selectedText();
            }
            // A row shorter than the table reads as empty cells at its end.
            while (!texts.isEmpty() && texts.back().isEmpty()) texts.removeLast();
            cells << texts;
        }
        break;
    }
    return cells;
}

Cells tabSeparatedCells(const QString& text) {
    Cells cells;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) cells << line.split(u'\t');
    return cells;
}

class PressFlowTest : public testing::Test {
protected:
    PressFlowTest() {
        app.client()->setMessageReporter([this](const QString& message) { messages << message; });
    }

    QLineEdit* box(const char* name) {
        auto* found = app.client()->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString shown(const char* name) { return app.client()->findChild<ResultLabel*>(QLatin1String(name))->fullText(); }
    StatusLine* resultLine() { return app.statusBar()->findChild<StatusLine*>(QStringLiteral("resultLine")); }
    QAction* action(const char* name) { return app.findChild<QAction*>(QLatin1String(name)); }
    void press() { app.client()->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

    void enterWorkedExample() { trelvin::enterWorkedExample(*app.client()); }

    AppWindow app;
    QStringList messages;
};

TEST_F(PressFlowTest, ADecimalCommaTypedIntoAnRSquaredBoxBecomesAFullStop) {
    QTest::keyClicks(box("lmr(1)"), "0,36");
    EXPECT_EQ(box("lmr(1)")->text(), "0.36");
    // A comma that comes between digits by another edit is mended too.
    QTest::keyClicks(box("lmr(2)"), ",5");
    EXPECT_EQ(box("lmr(2)")->text(), ",5");
    QTest::keyClick(box("lmr(2)"), Qt::Key_Home);
    QTest::keyClicks(box("lmr(2)"), "0");
    EXPECT_EQ(box("lmr(2)")->text(), "0.5");
    // Pasted, a decimal comma lands as a full stop as well.
    QApplication::clipboard()->setText(QStringLiteral("0,5"));
    QTest::keyClick(box("smr(1)"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box("smr(1)")->text(), "0.5");
    // N and d keep what is typed, so that their refusal can tell the user.
    QTest::keyClicks(box("n"), "1,000");
    EXPECT_EQ(box("n")->text(), "1,000");

    box("n")->setText("100");
    box("d")->setText("2");
    press();
    EXPECT_EQ(shown("lmesq(1)"), "0.64");
    EXPECT_EQ(resultLine()->fullText(), "Q = 0.640, W(2) = 43.74, p < .001");

    // Undo steps back through the typing and never brings the comma back.
    QLineEdit* typed = box("lmr(1)");
    typed->clear();
    QTest::keyClicks(typed, "0,");
    EXPECT_EQ(typed->text(), "0.");
    typed->undo();
    EXPECT_FALSE(typed->text().contains(u',')) << typed->text().toStdString();
}

TEST_F(PressFlowTest, AMisreadNIsRefusedAndChangesNothing) {
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
    enterWorkedExample();
    press();
    const QString computed = resultLine()->fullText();
    for (const char* n : {"1,000", "2.500"}) {
        SCOPED_TRACE(n);
        messages.clear();
        box("n")->setText(QLatin1String(n));
        box("lmr(1)")->setText("0.2");
        box("lmr(1)")->setFocus();
        press();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("N holds \"%1\"").arg(QLatin1String(n)))) << messages[0].toStdString();
        EXPECT_EQ(resultLine()->fullText(), messages[0]);
        EXPECT_EQ(resultLine()->accessibleName(), "Result: " + messages[0]);
        EXPECT_EQ(box("n")->text(), n);
        EXPECT_EQ(box("lmr(1)")->text(), "0.2");
        EXPECT_EQ(shown("lmesq(1)"), "0.64");
        EXPECT_EQ(shown("nw"), "43.7361360575851");
        EXPECT_EQ(app.client()->sheet().n, "100");
        EXPECT_EQ(QApplication::focusWidget(), box("n"));
    }
    // Once mended, the press runs as ever.
    box("n")->setText("100");
    box("lmr(1)")->setText("0.36");
    press();
    EXPECT_EQ(resultLine()->fullText(), computed);
}

TEST_F(PressFlowTest, AnEmptyNGivesNoTestAndTheLineSaysWhy) {
    enterWorkedExample();
    box("n")->clear();
    press();
    EXPECT_EQ(shown("np"), " no test");
    EXPECT_EQ(shown("nw"), "-0.892574205256839");  // W as the run defines it, with N read as 0: 2 ln 0.64
    EXPECT_EQ(resultLine()->fullText(), "No test: N must be larger than d");
    EXPECT_EQ(app.client()->findChild<ResultLabel*>(QStringLiteral("np"))->toolTip(), resultLine()->fullText());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PressFlowTest, AFaultStopsTheRunAndTheLineSaysSo) {
    enterWorkedExample();
    box("lmr(1)")->setText("1");
    press();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(resultLine()->fullText().isEmpty());
    EXPECT_FALSE(resultLine()->fullText().startsWith(QStringLiteral("Q = ")));
}

TEST_F(PressFlowTest, TheWorkedExampleIsInTheStatusBarAndCopiesWhole) {
    enterWorkedExample();
    press();
    EXPECT_EQ(resultLine()->fullText(), "Q = 0.640, W(2) = 43.74, p < .001");
    EXPECT_EQ(resultLine()->accessibleName(), "Result: Q = 0.640, W(2) = 43.74, p < .001");

    ASSERT_TRUE(action("copyResults")->isEnabled());
    action("copyResults")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasHtml());
    // The cells are the core's to choose and are checked there; the window's
    // part is to put all of them, as the last press left them, on the
    // clipboard in both forms.
    Cells expected;
    for (const std::vector<std::string>& row : resultCells(app.client()->sheet(), RunOutcome{}, std::nullopt)) {
        QStringList cells;
        for (const std::string& cell : row) cells << QString::fromStdString(cell);
        expected << cells;
    }
    ASSERT_EQ(expected.size(), 13);  // heading, three rows of the models, nine results
    EXPECT_EQ(htmlCells(copied->html()), expected);
    EXPECT_EQ(tabSeparatedCells(copied->text()), expected);

    action("copyResultLine")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Q = 0.640, W(2) = 43.74, p < .001");
}

// A paper's triangle, three variables: X → Y and Y → Z in both models,
// X → Z deleted in the smaller.
TEST_F(PressFlowTest, TheFileMenuOpensOnePanelWhoseRSquaredCompute) {
    action("openMatrixPanel")->trigger();
    auto* panel = app.findChild<MatrixPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    panel->close();
    action("openMatrixPanel")->trigger();
    EXPECT_EQ(app.findChildren<MatrixPanel*>().size(), 1);
    EXPECT_TRUE(panel->isVisible());

    panel->findChild<QPlainTextEdit*>(QStringLiteral("matrix"))->setPlainText(QStringLiteral("X 1\nY .4 1\nZ .3 .5 1\n"));
    panel->readNow();
    auto* paths = panel->findChild<PathGridModel*>();
    ASSERT_NE(paths, nullptr);
    paths->cycle(paths->index(1, 0));  // X → Y
    paths->cycle(paths->index(2, 1));  // Y → Z
    paths->cycle(paths->index(2, 0));
    paths->cycle(paths->index(2, 0));  // X → Z, deleted
    panel->findChild<QPushButton*>(QStringLiteral("fill"))->click();
    EXPECT_EQ(box("d")->text(), "1");
    EXPECT_EQ(box("lmr(1)")->text(), "0.16");

    box("n")->setText("200");
    press();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(resultLine()->fullText().contains(QRegularExpression(QStringLiteral(
        R"(^Q = \d\.\d{3}, W\(1\) = \d+\.\d\d, p (= \.\d{3}|< \.001|> \.999)$)"))))
        << resultLine()->fullText().toStdString();
}

}  // namespace
}  // namespace trelvin
