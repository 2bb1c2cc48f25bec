// Renders the main window, with the worked example entered and computed, to
// a PNG: for the README and for looking at the layout without a display.
//
//     render_window OUTPUT.png [--font-size POINTS] [--dark]
//
// --font-size sets the application font's size, as a desktop setting would;
// --dark gives the application a dark palette, as a dark desktop theme does.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "dark_palette.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--font-size POINTS] [--dark]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dark") == 0) {
            QApplication::setPalette(trelvin::darkDesktopPalette());
        } else if (std::strcmp(argv[i], "--font-size") == 0 && i + 1 < argc) {
            QFont font = QApplication::font();
            font.setPointSizeF(std::atof(argv[++i]));
            QApplication::setFont(font);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    trelvin::MainWindow window;

    const auto enter = [&window](const char* name, const char* text) {
        window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    };
    enter("lmr(1)", "0.36");
    enter("lmr(2)", "0.5");
    enter("smr(1)", "0.5");
    enter("n", "100");
    enter("d", "2");
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("layout scale %.2f, window %dx%d, font %s\n", window.layoutScale(), window.width(),
                window.height(), qPrintable(QApplication::font().toString()));
    return 0;
}
