// The whole window on small screens: the client area's font shrinks until
// every caption shows whole within what the screen leaves it, never below
// 7 pt, and below that the client area scrolls. The offscreen screens are
// those of offscreen_screen.json, each a common screen less a 32 px panel;
// the platform draws no frame, so the window counts its guess of a title
// bar. The test on a real X11 desktop checks the same with a real one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <optional>
#include <string>

#include "app_window.h"
#include "layout_checks.h"
#include "layout_scale.h"
#include "main_window.h"
#include "matrix_panel.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    ADD_FAILURE() << "no offscreen screen " << name.toStdString();
    return QGuiApplication::primaryScreen();
}

void showOn(AppWindow& window, QScreen* screen) {
    window.move(screen->availableGeometry().topLeft());
    window.setScreen(screen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

double clientPoints(const AppWindow& window) { return window.client()->font().pointSizeF(); }

// On screen with its frame, every caption whole in the client area's font,
// and the bars in the desktop's font.
void expectWholeOnScreen(const AppWindow& window) {
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry())) << text(window.frameGeometry()) << " on " << text(available);
    const QSize framed = window.frameGeometry().size().grownBy(window.frameAllowance());
    EXPECT_LE(framed.height(), available.height());
    EXPECT_LE(framed.width(), available.width());
    EXPECT_GE(clientPoints(window), kSmallestPoints);
    expectEverythingWhole(*window.client());
    EXPECT_EQ(window.menuBar()->font(), QApplication::font());
    EXPECT_EQ(window.statusBar()->font(), QApplication::font());
}

TEST(SmallScreens, TheWholeWindowFitsWithEveryCaptionWhole) {
    const struct {
        const char* screen;
        double points;  // 0: the toolkit's default font
        bool mayScroll;
    } cases[] = {
        {"Laptop", 0, false}, {"Laptop", 10, false}, {"Laptop", 11, false},  // 1366 × 768
        {"FullHD", 11, false}, {"FullHD", 13, false},                         // 1920 × 1080
        {"Small", 0, true},                                                   // 1280 × 720
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " at " << c.points << " pt");
        std::optional<ApplicationFont> font;
        if (c.points > 0) {
            QFont desktop(QStringLiteral("DejaVu Sans"));
            desktop.setPointSizeF(c.points);
            font.emplace(desktop);
        }
        AppWindow window;
        showOn(window, screenNamed(QString::fromLatin1(c.screen)));
        if (!c.mayScroll) {
            EXPECT_FALSE(window.scrolls());
        }
        expectWholeOnScreen(window);
    }
}

// The matrix panel fills the window's boxes: it opens beside the window,
// not over it, wherever the screen has room for both, and on the screen
// where it has not.
TEST(SmallScreens, TheMatrixPanelOpensBesideTheWindow) {
    const struct {
        const char* screen;
        bool roomForBoth;
    } cases[] = {{"Desktop", true}, {"FullHD", true}, {"Laptop", true}, {"Tiny", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        AppWindow window;
        showOn(window, screenNamed(QString::fromLatin1(c.screen)));
        QWidget* panel = window.showMatrixPanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        const QRect available = window.screen()->availableGeometry();
        EXPECT_TRUE(available.contains(panel->frameGeometry())) << text(panel->frameGeometry()) << " on " << text(available);
        if (c.roomForBoth) {
            EXPECT_FALSE(panel->frameGeometry().intersects(window.frameGeometry()))
                << text(panel->frameGeometry()) << " over " << text(window.frameGeometry());
        }
    }
}

TEST(SmallScreens, TheFontShrinksOnlyWhereTheScreenIsTooSmall) {
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 13));
    AppWindow window;
    showOn(window, screenNamed(QStringLiteral("Desktop")));
    EXPECT_EQ(clientPoints(window), 13);

    // Moved to a smaller screen it shrinks, and back on the large one it
    // takes the desktop's size again.
    window.windowHandle()->setScreen(screenNamed(QStringLiteral("FullHD")));
    EXPECT_LT(clientPoints(window), 13);
    EXPECT_FALSE(window.scrolls());
    window.windowHandle()->setScreen(screenNamed(QStringLiteral("Desktop")));
    EXPECT_EQ(clientPoints(window), 13);
}

TEST(SmallScreens, FollowsADesktopFontChangeWhileOpen) {
    AppWindow window;
    showOn(window, screenNamed(QStringLiteral("FullHD")));
    const double before = clientPoints(window);
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 13));
    EXPECT_NE(clientPoints(window), before);
    EXPECT_LT(clientPoints(window), 13);
    expectWholeOnScreen(window);
}

TEST(SmallScreens, BelowTheSmallestFontTheClientAreaScrolls) {
    AppWindow window;
    showOn(window, screenNamed(QStringLiteral("Tiny")));  // 1024 × 536
    EXPECT_TRUE(window.scrolls());
    EXPECT_EQ(clientPoints(window), kSmallestPoints);
    expectWholeOnScreen(window);

    // Tab to a box below the fold brings it into view.
    auto* scroller = window.findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    auto* last = window.client()->findChild<QLineEdit*>(QStringLiteral("smr(12)"));
    window.client()->findChild<QLineEdit*>(QStringLiteral("smr(11)"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), last);
    const QRect shown(last->mapTo(scroller->viewport(), QPoint()), last->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << text(shown);
}

}  // namespace
}  // namespace trelvin
