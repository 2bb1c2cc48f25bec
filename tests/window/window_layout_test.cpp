// The layout follows the desktop's font: every caption whole at any size,
// and at a font small enough the exact pixel geometry of the twips table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "layout_checks.h"
#include "screen_table.h"
#include "layout_scale.h"
#include "main_window.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

// The toolkit's default font is checked first, in its own block, so that this window is gone
// before the loop begins.
TEST(WindowLayout, EveryCaptionWholeAtDesktopFonts) {
    {
        SCOPED_TRACE("the toolkit's default font");
        MainWindow window;
        expectEverythingWhole(window);
    }
    // Seven desktop sizes, 8 to 14 pt inclusive, each with a fresh window built while that font is
    // in force.
    for (int points = 8; points <= 14; ++points) {
        SCOPED_TRACE(points);
        // The font object lives only for one pass of the loop, so each size applies to its own
        // window alone.
        const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), points));
        MainWindow window;
        expectEverythingWhole(window);
    }
}

TEST(WindowLayout, FollowsAFontChangeWhileOpen) {
    MainWindow window;
    // The size is taken under the default font, before the 14 pt font is set on the open window.
    const QSize before = window.size();
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 14));
    // Only the width is compared, since a larger font must widen the window.
    EXPECT_GT(window.width(), before.width());
    expectEverythingWhole(window);
}

TEST(WindowLayout, ASmallFontGivesTheTableGeometryExactly) {
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 5));
    MainWindow window;
    // The scale never falls below 1.0, so a 5 pt font pins it there and every rectangle below must
    // match to the pixel.
    EXPECT_EQ(window.layoutScale(), 1.0);
    EXPECT_EQ(window.size(), QSize(385, 594));
    const struct {
        const char* name;
        QRect pixels;
    } cases[] = {
        {"lmr(1)", {8, 136, 41, 25}},    {"smr(12)", {200, 488, 41, 25}}, {"sme(12)", {304, 496, 49, 17}},
        {"Command1", {312, 8, 57, 25}},  {"d", {272, 32, 33, 19}},        {"np", {256, 560, 57, 17}},
        {"Label3", {8, 8, 217, 57}},     {"Label11(1)", {256, 112, 41, 25}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.findChild<QWidget*>(QLatin1String(c.name))->geometry(), c.pixels) << c.name;
}

TEST(WindowLayout, TheScaleStopsWhereTheWindowWouldOutgrowTheScreen) {
    // QStyleFactory::create returns a style the caller owns, hence the delete at the end.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    const ControlMargins margins = controlMargins(fusion, fusion);
    const QFont large(QStringLiteral("DejaVu Sans"), 14);
    // A cap of 100 leaves the 14 pt layout free; its natural scale lies above 1.5, so the 1.25 cap
    // binds exactly, and the 0.5 cap is raised to the floor of 1.0.
    const double unbounded = layoutScale(screenControls(), large, margins, 100);
    EXPECT_GT(unbounded, 1.5);
    EXPECT_EQ(layoutScale(screenControls(), large, margins, 1.25), 1.25);
    EXPECT_EQ(layoutScale(screenControls(), large, margins, 0.5), 1.0);  // never below the table's own size
    delete fusion;
}

TEST(WindowLayout, AFontTooLargeForTheScreenShrinksToTheLargestThatFits) {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    const ControlMargins margins = controlMargins(fusion, fusion);
    const QFont desktop(QStringLiteral("DejaVu Sans"), 13);
    const auto scaleAt = [&](double points) {
        QFont font = desktop;
        font.setPointSizeF(points);
        return layoutScale(screenControls(), font, margins, 100);
    };
    // With a cap of 100, the desktop's 13 pt already fits and is kept.
    EXPECT_EQ(fittingFont(screenControls(), desktop, margins, 100).points, 13);
    for (const double largest : {1.8, 1.5, 1.2, 1.06}) {
        SCOPED_TRACE(largest);
        const FittingFont fitting = fittingFont(screenControls(), desktop, margins, largest);
        EXPECT_TRUE(fitting.fits);
        EXPECT_GE(fitting.points, kSmallestPoints);
        // Together with the next check, this pins the half-point step: the found size fits, and
        // one half point more would not.
        EXPECT_LE(scaleAt(fitting.points), largest);
        EXPECT_GT(scaleAt(fitting.points + 0.5), largest);  // the largest half point that fits
    }
    // Where not even the smallest fits, the font stops there, or at the
    // desktop's own where that is smaller still.
    EXPECT_EQ(fittingFont(screenControls(), desktop, margins, 0.9).points, kSmallestPoints);
    EXPECT_FALSE(fittingFont(screenControls(), desktop, margins, 0.9).fits);
    const FittingFont tiny = fittingFont(screenControls(), QFont(QStringLiteral("DejaVu Sans"), 6), margins, 0.9);
    EXPECT_EQ(tiny.points, 6);
    EXPECT_FALSE(tiny.fits);
    delete fusion;
}

}  // namespace
}  // namespace trelvin
