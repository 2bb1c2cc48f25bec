// Renders the main window, with its menu bar and status bar and the worked
// example entered and computed, to a PNG: for the README and for looking at
// the layout without a display.
//
//     render_window OUTPUT.png [--font-size POINTS] [--dark] [--screen NAME] [--then-n TEXT]
//
// --font-size sets the application font's size, as a desktop setting would;
// --dark gives the application a dark palette, as a dark desktop theme does;
// --screen puts the window on the offscreen screen of that name, so that it
// fits that screen's size; --then-n presses again with N changed to TEXT,
// to see how a refusal or a missing test shows.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QScreen>

#include "app_window.h"
#include "look_options.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--font-size POINTS] [--dark] [--screen NAME] [--then-n TEXT]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const char* thenN = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (trelvin::takeLookOption(argc, argv, i)) continue;
        if (std::strcmp(argv[i], "--then-n") == 0 && i + 1 < argc) {
            thenN = argv[++i];
        } else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
            const QString name = QString::fromLocal8Bit(argv[++i]);
            const auto screens = QGuiApplication::screens();
            const auto named = std::find_if(screens.begin(), screens.end(),
                                            [&name](const QScreen* s) { return s->name() == name; });
            if (named == screens.end()) {
                std::fprintf(stderr, "no screen named %s\n", argv[i]);
                return 2;
            }
            screen = *named;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    trelvin::AppWindow window;
    // Shown where it is to be drawn, it fits that screen.
    window.move(screen->availableGeometry().topLeft());
    window.setScreen(screen);
    window.show();

    const auto enter = [&window](const char* name, const char* text) {
        window.client()->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    };
    enter("lmr(1)", "0.36");
    enter("lmr(2)", "0.5");
    enter("smr(1)", "0.5");
    enter("n", "100");
    enter("d", "2");
    auto* compute = window.client()->findChild<QPushButton*>(QStringLiteral("Command1"));
    compute->click();
    if (thenN) {
        // The refusal's dialog would wait for a click that never comes.
        window.client()->setMessageReporter([](const QString&) {});
        window.client()->findChild<QLineEdit*>(QStringLiteral("n"))->setText(QString::fromLocal8Bit(thenN));
        compute->click();
    }

    QCoreApplication::processEvents();  // the layout's pending requests
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("layout scale %.2f, window %dx%d, font %s, window's font %.1f pt%s\n", window.client()->layoutScale(),
                window.width(), window.height(), qPrintable(QApplication::font().toString()),
                window.client()->font().pointSizeF(), window.scrolls() ? ", scrolling" : "");
    return 0;
}
