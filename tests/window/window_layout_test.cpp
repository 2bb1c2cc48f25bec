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

#include "screen_table.h"
#include "layout_scale.h"
#include "main_window.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

// Sets the application font for one test, as a desktop setting would, and
// puts the earlier one back.
class ApplicationFont {
public:
    // The toolkit posts the change to open windows, as it does on a desktop.
    explicit ApplicationFont(const QFont& font) : saved_(QApplication::font()) {
        QApplication::setFont(font);
        QCoreApplication::processEvents();
    }
    ~ApplicationFont() {
        QApplication::setFont(saved_);
        QCoreApplication::processEvents();
    }

private:
    QFont saved_;
};

QStringList words(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// Checks what the window shows against its font, measuring whole lines as
// the label draws them rather than the pieces the layout summed.
void expectEverythingWhole(MainWindow& window) {
    const QFontMetrics metrics(window.font());
    for (const Control& control : screenControls()) {
        const QString name = QString::fromStdString(controlName(control));
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = window.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        const QRect rect = widget->geometry();
        switch (control.kind) {
            case ControlKind::Caption: {
                const QStringList lines = static_cast<QLabel*>(widget)->text().split(u'\n');
                EXPECT_EQ(words(lines.join(u' ')), words(QString::fromStdString(control.caption)));
                for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), rect.width()) << line.toStdString();
                EXPECT_LE((lines.size() - 1) * metrics.lineSpacing() + metrics.height(), rect.height());
                if (!control.lastLineBeside.empty()) {
                    EXPECT_EQ(lines.back(), "d =");
                    const QRect d = window.findChild<QLineEdit*>(QStringLiteral("d"))->geometry();
                    const int middle = rect.top() + int(lines.size() - 1) * metrics.lineSpacing() + metrics.height() / 2;
                    EXPECT_GE(middle, d.top());
                    EXPECT_LE(middle, d.bottom());
                }
                break;
            }
            case ControlKind::Button:
                EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(control.caption)) + 8, rect.width());
                EXPECT_LE(metrics.height() + 4, rect.height());
                break;
            case ControlKind::RSquaredBox:
            case ControlKind::NumberBox:
                EXPECT_LE(metrics.height() + 4, rect.height());
                break;
            case ControlKind::Result:
                EXPECT_LE(metrics.height(), rect.height());
                if (control.field == Field::Np) {
                    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral(" no test")), rect.width());
                }
                break;
        }
        EXPECT_TRUE(window.rect().contains(rect));
    }
}

TEST(WindowLayout, EveryCaptionWholeAtDesktopFonts) {
    {
        SCOPED_TRACE("the toolkit's default font");
        MainWindow window;
        expectEverythingWhole(window);
    }
    for (int points = 8; points <= 14; ++points) {
        SCOPED_TRACE(points);
        const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), points));
        MainWindow window;
        expectEverythingWhole(window);
    }
}

TEST(WindowLayout, FollowsAFontChangeWhileOpen) {
    MainWindow window;
    const QSize before = window.size();
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 14));
    EXPECT_GT(window.width(), before.width());
    expectEverythingWhole(window);
}

TEST(WindowLayout, ASmallFontGivesTheTableGeometryExactly) {
    const ApplicationFont font(QFont(QStringLiteral("DejaVu Sans"), 5));
    MainWindow window;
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
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    const ControlMargins margins = controlMargins(fusion, fusion);
    const QFont large(QStringLiteral("DejaVu Sans"), 14);
    const double unbounded = layoutScale(screenControls(), large, margins, 100);
    EXPECT_GT(unbounded, 1.5);
    EXPECT_EQ(layoutScale(screenControls(), large, margins, 1.25), 1.25);
    EXPECT_EQ(layoutScale(screenControls(), large, margins, 0.5), 1.0);  // never below the table's own size
    delete fusion;
}

}  // namespace
}  // namespace trelvin
