// The main window round the client area: its menus, the result line in the
// status bar, what goes on the clipboard, and the bars' desktop look.

#include "app_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "dark_palette.h"
#include "main_window.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

QString withoutAccessKey(QString text) { return text.remove(u'&'); }

class AppWindowTest : public testing::Test {
protected:
    QAction* action(const char* name) {
        auto* found = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLabel* resultLine() { return window.statusBar()->findChild<QLabel*>(QStringLiteral("resultLine")); }

    AppWindow window;
};

TEST_F(AppWindowTest, MenusHoldTheirActionsInOrder) {
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"File", {"R² from a correlation matrix…", "", "Quit"}},
        {"Edit", {"Copy results", "Copy result line"}},
        {"Help", {"About Trelvin"}},
    };
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(withoutAccessKey(menus[qsizetype(i)]->text()), expected[i].first);
        QStringList texts;
        for (const QAction* item : menus[qsizetype(i)]->menu()->actions()) texts << withoutAccessKey(item->text());
        EXPECT_EQ(texts, expected[i].second);
    }
}

// Offscreen the platform binds no key to Quit, so the test holds the action
// to whatever the platform binds rather than to Ctrl+Q.
TEST_F(AppWindowTest, QuitTakesThePlatformsQuitKeysAndClosesTheWindow) {
    QAction* quit = action("quit");
    EXPECT_EQ(quit->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
    window.show();
    quit->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AppWindowTest, TheMatrixActionCallsWhatWasSetAndIsHarmlessBefore) {
    QAction* matrix = action("openMatrixPanel");
    EXPECT_TRUE(matrix->isEnabled());
    matrix->trigger();  // nothing set yet
    int opened = 0;
    window.setMatrixPanelOpener([&opened] { ++opened; });
    matrix->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(AppWindowTest, AboutNamesTheVersionAndTheLicenceWithoutBlocking) {
    action("about")->trigger();
    auto* about = window.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->text().startsWith(QStringLiteral("Trelvin " TRELVIN_VERSION "\n"))) << about->text().toStdString();
    EXPECT_TRUE(about->text().contains(QStringLiteral("MIT License")));
    about->close();
}

TEST_F(AppWindowTest, TheResultLineIsSelectablePlainText) {
    QLabel* line = resultLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_TRUE(line->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    EXPECT_EQ(line->focusPolicy(), Qt::StrongFocus);  // Tab reaches it
    for (const QString& text : {QStringLiteral("Q = 0.640, W(2) = 43.74, p < .001"), QStringLiteral("<b>N</b> & d"),
                                QString()}) {
        window.setResultLine(text);
        EXPECT_EQ(line->text(), text);
        EXPECT_EQ(window.resultLine(), text);
        EXPECT_EQ(line->accessibleName(), QStringLiteral("Result: ") + text);
    }
}

// A refusal's line can be wider than the window: drawn, it ends in "…" at
// the window's edge, where it used to be cut through a word, and it is
// whole in its tooltip, in a copy and in its accessible name.
TEST_F(AppWindowTest, ALineWiderThanTheWindowEndsInAnEllipsisAndCopiesWhole) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* line = resultLine();
    const QString longLine = QStringLiteral("Nothing was computed: N holds \"1,000\", and N and d take no digit-group "
                                            "separators or decimal commas. Write N as a whole number, as 1000.");
    window.setResultLine(longLine);
    const QString drawn = line->text();
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(drawn), line->contentsRect().width());
    EXPECT_EQ(line->toolTip(), longLine);
    EXPECT_EQ(line->accessibleName(), QStringLiteral("Result: ") + longLine);
    EXPECT_EQ(window.resultLine(), longLine);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), longLine);

    // A line that fits is drawn whole, with no tooltip to repeat it.
    window.setResultLine(QStringLiteral("Q = 0.640, W(2) = 43.74, p < .001"));
    EXPECT_EQ(line->text(), QStringLiteral("Q = 0.640, W(2) = 43.74, p < .001"));
    EXPECT_TRUE(line->toolTip().isEmpty());
}

// The line is the last stop of Tab, after Compute, and Tab goes on round
// to the first box.
TEST_F(AppWindowTest, TabReachesTheLineAfterCompute) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* compute = window.client()->findChild<QWidget*>(QStringLiteral("Command1"));
    compute->setFocus();
    QTest::keyClick(compute, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), resultLine());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.client()->findChild<QWidget*>(QStringLiteral("lmr(1)")));
}

std::vector<QString> namesChanged;
void noteNameChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object()->objectName() == QLatin1String("resultLine"))
        namesChanged.push_back(event->accessibleInterface()->text(QAccessible::Name));
}

TEST_F(AppWindowTest, ANewLineTellsScreenReadersItsName) {
    window.show();
    namesChanged.clear();
    // The toolkit tells of changes only while the platform says a screen
    // reader listens; the test says so, as the toolkit's own tests do.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(noteNameChanges);
    window.setResultLine(QStringLiteral("Q = 0.640, W(2) = 43.74, p < .001"));
    window.setResultLine(QStringLiteral("No test: N must be larger than d"));
    QAccessible::installUpdateHandler(before);
    platform->setActive(false);
    EXPECT_EQ(namesChanged, (std::vector<QString>{QStringLiteral("Result: Q = 0.640, W(2) = 43.74, p < .001"),
                                                  QStringLiteral("Result: No test: N must be larger than d")}));
}

TEST_F(AppWindowTest, CopyResultsPutsBothFormsAndCopyResultLineTheLineAlone) {
    const QString tsv = QStringLiteral("Q\t0.64\r\nW\t43.7361360575851\r\n");
    const QString html = QStringLiteral("<table><tr><td>Q</td><td>0.64</td></tr></table>");
    int made = 0;
    window.setResultsCopier([&] {
        ++made;
        return AppWindow::CopiedResults{tsv, html};
    });
    // Nothing to copy before a press has left a line.
    EXPECT_FALSE(action("copyResults")->isEnabled());
    EXPECT_FALSE(action("copyResultLine")->isEnabled());
    window.setResultLine(QStringLiteral("Q = 0.640, W(2) = 43.74, p < .001"));
    EXPECT_EQ(made, 0);  // made only when asked for

    action("copyResults")->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), tsv);
    EXPECT_EQ(copied->html(), html);

    action("copyResultLine")->trigger();
    copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "Q = 0.640, W(2) = 43.74, p < .001");
    EXPECT_FALSE(copied->hasHtml());
}

TEST_F(AppWindowTest, CtrlShiftCCopiesResultsFromABox) {
    EXPECT_EQ(action("copyResults")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    window.setResultsCopier([] { return AppWindow::CopiedResults{QStringLiteral("a\tb"), QStringLiteral("<table/>")}; });
    window.setResultLine(QStringLiteral("a line"));
    QGuiApplication::clipboard()->clear();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* box = window.client()->findChild<QLineEdit*>(QStringLiteral("lmr(1)"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\tb");
}

// The client area is orange; the bars round it are the desktop's, in its
// palette and font, as the toolkit draws bars in any program.
TEST(AppWindowLook, TheBarsKeepTheDesktopsPaletteAndFont) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(darkDesktopPalette());
    {
        AppWindow window;
        window.show();
        const QColor desktopWindow = darkDesktopPalette().color(QPalette::Window);
        for (QWidget* bar : {static_cast<QWidget*>(window.menuBar()), static_cast<QWidget*>(window.statusBar())}) {
            EXPECT_EQ(bar->palette().color(QPalette::Window), desktopWindow);
            EXPECT_EQ(bar->palette().color(QPalette::WindowText), darkDesktopPalette().color(QPalette::WindowText));
            EXPECT_EQ(bar->font(), QApplication::font());
        }
        EXPECT_EQ(window.client()->palette().color(QPalette::Window), QColor(255, 128, 0));
        EXPECT_EQ(window.grab().toImage().pixelColor(2, window.height() - 2), desktopWindow);
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace trelvin
