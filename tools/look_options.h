#pragma once

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <cstring>

#include "dark_palette.h"

namespace trelvin {

// The options every renderer takes for the desktop's look: --dark gives the
// application a dark palette, as a dark theme does, and --font-size POINTS
// sets its font's size, as a desktop setting would. Whether argv[i] is one of
// them; i then stands on the option's last word.
inline bool takeLookOption(int argc, char* argv[], int& i) {
    if (std::strcmp(argv[i], "--dark") == 0) {
        QApplication::setPalette(darkDesktopPalette());
        return true;
    }
    if (std::strcmp(argv[i], "--font-size") == 0 && i + 1 < argc) {
        QFont font = QApplication::font();
        font.setPointSizeF(std::atof(argv[++i]));
        QApplication::setFont(font);
        return true;
    }
    return false;
}

}  // namespace trelvin
