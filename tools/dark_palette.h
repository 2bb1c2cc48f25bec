#pragma once

#include <QColor>
#include <QPalette>

namespace trelvin {

// A dark desktop theme's palette, such as GTK's Adwaita dark hands to Qt: for
// rendering the window and testing it the way a dark desktop shows it.
inline QPalette darkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53));  // a dark button colour, from which Qt derives the rest
    dark.setColor(QPalette::Window, QColor(36, 36, 36));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return dark;
}

}  // namespace trelvin
