// Renders the matrix panel, with a printed correlation table pasted and its
// paths ticked, to a PNG: for looking at the panel without a display.
//
// Run it on the tests' desktop-sized offscreen screen, since the panel
// grows only as far as its screen lets it:
//
//     QT_QPA_PLATFORM=offscreen:configfile=tests/window/offscreen_screen.json render_panel OUTPUT.png [--font-size POINTS] [--dark] [--variables COUNT]
//
// --variables pastes a matrix of that many variables instead, with a path
// from each to the next, to see how a large grid scrolls.

#include <QAbstractItemModel>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "look_options.h"
#include "matrix_panel.h"

namespace {

constexpr const char* kPrinted =
    "1. Education     \u2014\n"
    "2. Aspiration    .42   \u2014\n"
    "3. Occupation    .30   .45   \u2014\n"
    "4. Income        .25   .38   .52   \u2014\n"
    "5. Satisfaction  .20   .31   .40   .47   \u2014\n";

QString equicorrelated(int count) {
    QString text;
    for (int row = 0; row < count; ++row) {
        text += QStringLiteral("Variable %1").arg(row + 1);
        for (int column = 0; column < row; ++column) text += QStringLiteral("\t.1");
        text += QStringLiteral("\t1\n");
    }
    return text;
}

// Clicks a cell as the user does, `times` times.
void tick(QTableView* grid, int cause, int effect, int times) {
    const QModelIndex cell = grid->model()->index(effect, cause);
    grid->scrollTo(cell);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--font-size POINTS] [--dark] [--variables COUNT]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int variables = 0;
    for (int i = 2; i < argc; ++i) {
        if (trelvin::takeLookOption(argc, argv, i)) continue;
        if (std::strcmp(argv[i], "--variables") == 0 && i + 1 < argc) {
            variables = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    trelvin::MatrixPanel panel;
    panel.show();
    auto* grid = panel.findChild<QTableView*>(QStringLiteral("paths"));
    panel.findChild<QPlainTextEdit*>(QStringLiteral("matrix"))
        ->setPlainText(variables > 0 ? equicorrelated(variables) : QString::fromUtf8(kPrinted));
    panel.readNow();
    if (variables > 0) {
        // A chain of paths through the first variables, as many equations as
        // the window holds.
        for (int v = 1; v < std::min(variables, 13); ++v) tick(grid, v - 1, v, v % 3 == 0 ? 2 : 1);
        grid->scrollTo(grid->model()->index(0, 0));
    } else {
        const int paths[][3] = {{0, 1, 1}, {0, 2, 2}, {1, 2, 1}, {0, 3, 2}, {1, 3, 2},
                                {2, 3, 1}, {1, 4, 2}, {2, 4, 1}, {3, 4, 1}};
        for (const auto& [cause, effect, times] : paths) tick(grid, cause, effect, times);
    }
    grid->setFocus();
    QApplication::processEvents();

    if (!panel.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("panel %dx%d, font %s\n", panel.width(), panel.height(), qPrintable(QApplication::font().toString()));
    return 0;
}
