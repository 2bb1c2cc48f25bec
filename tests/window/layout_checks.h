#pragma once

// Checks of the window's layout that the tests on small screens share with
// the layout's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <string>

#include "screen_table.h"
#include "main_window.h"
#include "qt_printers.h"

namespace trelvin {

// A rectangle as a failure message gives it: "539×869 at 0,0".
inline std::string text(const QRect& rect) {
    return QStringLiteral("%1×%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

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

inline QStringList words(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// Checks what the window shows against its font, measuring whole lines as
// the label draws them rather than the pieces the layout summed.
inline void expectEverythingWhole(MainWindow& window) {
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

}  // namespace trelvin
