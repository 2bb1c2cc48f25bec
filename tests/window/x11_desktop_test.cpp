// The whole window on a real X11 desktop, as on_x11_desktop builds one:
// Xvfb at a common screen size, openbox drawing title bars, and a panel
// whose strut the window manager takes out of the work area. Unlike
// offscreen, the frame is the window manager's own and the free space is
// what the toolkit reads from _NET_WORKAREA.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <optional>

#include "app_window.h"
#include "layout_checks.h"
#include "layout_scale.h"
#include "main_window.h"
#include "matrix_panel.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

constexpr int kPanelHeight = 32;

// A dock along the bottom of the screen that reserves its height, as a
// desktop's panel does. Its window type and strut are set with xprop before
// it is mapped, as a panel sets them itself.
class Panel {
public:
    explicit Panel(QScreen* screen) {
        const QRect whole = screen->geometry();
        widget_.setWindowFlag(Qt::FramelessWindowHint);
        widget_.setGeometry(whole.left(), whole.bottom() + 1 - kPanelHeight, whole.width(), kPanelHeight);
        const QString id = QString::number(widget_.winId());
        setProperty(id, "_NET_WM_WINDOW_TYPE", "32a", "_NET_WM_WINDOW_TYPE_DOCK");
        // left, right, top, bottom, then the start and end of each edge's span
        setProperty(id, "_NET_WM_STRUT_PARTIAL", "32c",
                    QStringLiteral("0,0,0,%1,0,0,0,0,0,0,%2,%3")
                        .arg(kPanelHeight)
                        .arg(whole.left())
                        .arg(whole.right()));
        widget_.show();
    }

private:
    static void setProperty(const QString& window, const char* name, const char* format, const QString& value) {
        const int exit = QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-f"),
                                                                     QLatin1String(name), QLatin1String(format),
                                                                     QStringLiteral("-set"), QLatin1String(name), value});
        EXPECT_EQ(exit, 0) << "xprop could not set " << name;
    }

    QWidget widget_;
};

class X11Desktop : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X11 desktop, as on_x11_desktop starts one";
        screen_ = QGuiApplication::primaryScreen();
        panel_.emplace(screen_);
        const QRect expected = screen_->geometry().adjusted(0, 0, 0, -kPanelHeight);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen_->availableGeometry() == expected; }))
            << "the work area stayed " << text(screen_->availableGeometry());
    }

    // Opens the window at the desktop font of `points` (0: the toolkit's
    // default) and checks it once the window manager has framed it.
    void expectWholeOnScreen(double points, bool mayScroll) {
        SCOPED_TRACE(testing::Message() << points << " pt");
        std::optional<ApplicationFont> font;
        if (points > 0) {
            QFont desktop(QStringLiteral("DejaVu Sans"));
            desktop.setPointSizeF(points);
            font.emplace(desktop);
        }
        AppWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowHandle()->frameMargins().isNull(); })) << "no frame came";
        // The fit that the real frame brings, and the window manager's answer.
        QTest::qWait(300);

        const QRect available = screen_->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_GT(window.geometry().top() - frame.top(), 10) << "a title bar";
        EXPECT_TRUE(available.contains(frame)) << text(frame) << " on " << text(available);
        if (!mayScroll) {
            EXPECT_FALSE(window.scrolls());
        }
        EXPECT_GE(window.client()->font().pointSizeF(), kSmallestPoints);
        expectEverythingWhole(*window.client());
        EXPECT_EQ(window.menuBar()->font(), QApplication::font());
        EXPECT_EQ(window.statusBar()->font(), QApplication::font());

        // The matrix panel opens beside the window, not over it, where the
        // screen has room for both, the window manager placing both.
        QWidget* matrix = window.showMatrixPanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(matrix));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !matrix->windowHandle()->frameMargins().isNull(); })) << "no frame came";
        QTest::qWait(300);
        const QRect beside = matrix->frameGeometry();
        const QRect moved = window.frameGeometry();
        EXPECT_TRUE(available.contains(beside)) << text(beside) << " on " << text(available);
        EXPECT_TRUE(available.contains(moved)) << text(moved) << " on " << text(available);
        if (moved.width() + beside.width() <= available.width()) {
            EXPECT_FALSE(beside.intersects(moved)) << text(beside) << " over " << text(moved);
        }
    }

    QScreen* screen_ = nullptr;
    std::optional<Panel> panel_;
};

TEST_F(X11Desktop, Laptop1366x768) {
    ASSERT_EQ(screen_->size(), QSize(1366, 768));
    expectWholeOnScreen(0, false);
    expectWholeOnScreen(11, false);
}

TEST_F(X11Desktop, FullHD1920x1080) {
    ASSERT_EQ(screen_->size(), QSize(1920, 1080));
    expectWholeOnScreen(11, false);
    expectWholeOnScreen(13, false);
}

TEST_F(X11Desktop, Small1280x720) {
    ASSERT_EQ(screen_->size(), QSize(1280, 720));
    expectWholeOnScreen(0, true);
}

// On X11 the desktop binds a key to Quit, which offscreen has none.
TEST_F(X11Desktop, TheDesktopsQuitKeyClosesTheWindow) {
    AppWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("quit"))->shortcuts(), keys);
    const QKeyCombination key = keys.front()[0];
    QTest::keyClick(&window, key.key(), key.keyboardModifiers());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace trelvin

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
