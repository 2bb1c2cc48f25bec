// Every text on a background the window forces reads at 4.5:1 or better,
// whatever palette the desktop gives: measured on a grab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "contrast.h"
#include "dark_palette.h"
#include "main_window.h"
#include "window_fixture.h"

namespace trelvin {
namespace {

// The contrast of the text in `area` of a grab: between the area's most
// common colour, its background, and the pixel that stands out most from it,
// the core of a glyph's stroke.
double textContrast(const QImage& image, QRect area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(Rgb{qRed(it.key()), qGreen(it.key()), qBlue(it.key())},
                                            Rgb{qRed(background), qGreen(background), qBlue(background)}));
    return best;
}

class DarkDesktop : public testing::Test {
protected:
    DarkDesktop() : saved_(QApplication::palette()) { QApplication::setPalette(darkDesktopPalette()); }
    ~DarkDesktop() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST_F(DarkDesktop, TextsOnForcedBackgroundsStayReadable) {
    MainWindow window;
    window.setMessageReporter([](const QString&) {});
    window.findChild<QLineEdit*>(QStringLiteral("lmr(1)"))->setText("0.36");
    window.findChild<QLineEdit*>(QStringLiteral("n"))->setText("100");
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const QImage image = window.grab().toImage();
    const auto inside = [&window](const char* name) {
        return window.findChild<QWidget*>(QLatin1String(name))->geometry().adjusted(3, 3, -3, -3);
    };
    for (const char* name : {"lmr(1)", "Label5", "Label3", "lmesq(1)", "nw", "Command1", "n"})
        EXPECT_GE(textContrast(image, inside(name)), 4.5) << name;
    // n keeps the desktop's own box colours.
    EXPECT_EQ(image.pixelColor(inside("n").topRight()), QColor(45, 45, 45));
}

}  // namespace
}  // namespace trelvin
