#include "desktop_identity.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <map>

#include "main_window.h"
#include "qt_printers.h"

namespace trelvin {
namespace {

class DesktopIdentityTest : public testing::Test {
protected:
    static void SetUpTestSuite() { applyDesktopIdentity(); }
};

TEST_F(DesktopIdentityTest, NamesTheDesktopEntryOfTheProgram) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TRELVIN_APP_ID));
}

TEST_F(DesktopIdentityTest, AWindowShowsTheIconDrawnForEachSize) {
    const MainWindow window;
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull());

    const QList<QSize> drawn = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(drawn.contains(QSize(side, side))) << side << " px is missing";

    // The smallest drawing is mostly the window's orange: an empty or
    // foreign picture under the right name would not be.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) ++count[small.pixel(x, y)];
    const auto commonest = std::max_element(count.begin(), count.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(QColor(commonest->first), QColor(255, 128, 0));
}

// The window holds its icons as unpacked pixels; each must be the very
// drawing installed as a PNG for its size, edges and transparency included.
TEST_F(DesktopIdentityTest, EachSizeShowsThePixelsOfTheInstalledPng) {
    const QIcon icon = QGuiApplication::windowIcon();
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage png(QStringLiteral(TRELVIN_ICON_PNG_ROOT "/hicolor/%1x%1/apps/" TRELVIN_APP_ID ".png").arg(side));
        ASSERT_EQ(png.size(), QSize(side, side));
        const QImage shown = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(shown.size(), QSize(side, side));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

}  // namespace
}  // namespace trelvin
