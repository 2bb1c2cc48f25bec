// Opens a window the way the program does, and ends once that window has
// been painted for the first time. It prints the moment of that paint on the
// system-wide monotonic clock, which the start-up benchmark compares with
// the moment it started this process, the CPU time this process has used by
// then (all its threads, from exec on: unlike the span, it hardly grows when
// others load the machine), and the peak resident memory so far.
//
// Under callgrind the probe also marks where its start-up stages end, so the
// instructions it executes from exec to the end of its first paint can be
// read stage by stage, and stops counting there: a count of instructions
// does not move with the load others put on the machine, as time does.
// Outside valgrind the marks cost a few instructions each.
//
// Built three times: with TRELVIN_PROBE_MAIN_WINDOW it shows Trelvin's main
// window, with the icon and desktop id the program sets; without it a bare
// QWidget, the floor Qt itself sets; with TRELVIN_PROBE_ONE_LABEL that bare
// QWidget holding one label, the floor of any program that shows text, which
// pays for the whole font machinery. The bare windows take the main window's
// size as their argument, WIDTHxHEIGHT, since that follows the desktop's
// font; without it they have the layout table's size.
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#ifdef TRELVIN_PROBE_MAIN_WINDOW
#include "app_window.h"
#include "desktop_identity.h"
#else
#include <cmath>

#include "screen_table.h"
#endif

namespace {

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// VmHWM, the peak resident set of this process image. getrusage's ru_maxrss
// is no good here: after posix_spawn it can count the parent's pages too.
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The window's own paint event arrives before its painting is done; a zero
// timer set then runs once the whole tree has been painted and flushed to the
// screen, which is the moment the user first sees the window.
class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, [window] {
                // Everything after this line is the probe's own reporting.
                CALLGRIND_DUMP_STATS_AT("shown and painted");
                CALLGRIND_TOGGLE_COLLECT;
                const long long paintedAt = nanoseconds(CLOCK_MONOTONIC);
                const long long cpu = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
                std::printf("painted_ns=%lld cpu_ns=%lld peak_kib=%ld size=%dx%d\n", paintedAt, cpu,
                            peakResidentKiB(), window->width(), window->height());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Each mark below ends one stage; callgrind writes the stage's count to a
    // file of its own and starts the next from zero.
    CALLGRIND_DUMP_STATS_AT("loaded");
    QApplication application(argc, argv);
    CALLGRIND_DUMP_STATS_AT("application");
#ifdef TRELVIN_PROBE_MAIN_WINDOW
    trelvin::applyDesktopIdentity();
    trelvin::AppWindow window;
#else
    QWidget window;
    // The window's client area at scale 1: 15 twips a pixel.
    int width = static_cast<int>(std::lround(trelvin::kClientWidthTwips / trelvin::kTwipsPerPixel));
    int height = static_cast<int>(std::lround(trelvin::kClientHeightTwips / trelvin::kTwipsPerPixel));
    if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
    window.setFixedSize(width, height);
#ifdef TRELVIN_PROBE_ONE_LABEL
    QLabel label(QStringLiteral("Compute"), &window);
#endif
#endif
    CALLGRIND_DUMP_STATS_AT("window built");
    FirstPaintExit firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return application.exec();
}
