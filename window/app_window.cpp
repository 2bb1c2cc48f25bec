#include "app_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "main_window.h"
#include "matrix_panel.h"
#include "screen_table.h"
#include "status_line.h"

namespace trelvin {
namespace {

// A command's text from the core with the desktop's access key marked at the
// start of `word` in it, which the menu underlines.
QString withAccessKey(const char* text, const char* word) {
    QString caption = QString::fromUtf8(text);
    const qsizetype at = caption.indexOf(QLatin1String(word));
    if (at >= 0) caption.insert(at, u'&');
    return caption;
}

}  // namespace

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Trelvin"));

    client_ = new MainWindow;
    // On a screen too small even for the smallest font the client area
    // scrolls; everywhere else the scroll area is exactly its size.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("clientScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);

    createMenus();
    createStatusBar();
    fitToScreen();

    // Each press leaves its line in the status bar, and the copies are made
    // from that press whenever the user asks for them.
    connect(client_, &MainWindow::pressed, this, &AppWindow::setResultLine);
    setResultsCopier([this] {
        const trelvin::CopiedResults copied = client_->lastPressCopied();
        return CopiedResults{QString::fromStdString(copied.text), QString::fromStdString(copied.html)};
    });
    setMatrixPanelOpener([this] { showMatrixPanel(); });
}

MatrixPanel* AppWindow::showMatrixPanel() {
    if (!matrixPanel_) {
        matrixPanel_ = new MatrixPanel(this);
        deliverFillsTo(*matrixPanel_, *client_);
        placeBeside(matrixPanel_);
    }
    matrixPanel_->show();
    matrixPanel_->raise();
    matrixPanel_->activateWindow();
    return matrixPanel_;
}

void AppWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* matrix = file->addAction(QStringLiteral("R² from a correlation &matrix…"), this, [this] {
        if (openMatrixPanel_) openMatrixPanel_();
    });
    matrix->setObjectName(QStringLiteral("openMatrixPanel"));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    // The desktop's own key for quitting, whatever it is there.
    quit->setShortcuts(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    copyResults_ = edit->addAction(withAccessKey(kCopyResultsText, "Copy"), this, [this] {
        if (!copier_) return;
        const CopiedResults results = copier_();
        copyResults(results.tsv, results.html);
    });
    copyResults_->setObjectName(QStringLiteral("copyResults"));
    // Ctrl+C stays the boxes' own copy.
    copyResults_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyResultLine_ = edit->addAction(withAccessKey(kCopyLineText, "line"), this,
                                      [this] { QGuiApplication::clipboard()->setText(resultLine()); });
    copyResultLine_->setObjectName(QStringLiteral("copyResultLine"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About Trelvin"), this, &AppWindow::showAbout);
    about->setObjectName(QStringLiteral("about"));
    about->setMenuRole(QAction::AboutRole);
}

void AppWindow::createStatusBar() {
    resultLine_ = new StatusLine(this);
    resultLine_->setObjectName(QStringLiteral("resultLine"));
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab reaches the line after the button, so that it can be selected from
    // the keyboard as well.
    resultLine_->setFocusPolicy(Qt::StrongFocus);
    // A line longer than the window ends in "…" at its edge rather than
    // widening it; its tooltip, every copy and the accessible name still give
    // all of it.
    resultLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The bar itself keeps its widgets almost at the window's edge.
    const int inset = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    resultLine_->setContentsMargins(inset, 0, inset, 0);
    statusBar()->addWidget(resultLine_, 1);
    setTabOrder(client_->lastInTabOrder(), resultLine_);
    setTabOrder(resultLine_, client_->firstInTabOrder());
    setResultLine({});
}

void AppWindow::setResultLine(const QString& line) {
    resultLine_->setLine(line);
    // A label given a fixed accessible name hides its text from screen
    // readers, so the name carries the line itself; changing it is how a
    // screen reader learns of a new line.
    resultLine_->setAccessibleName(QStringLiteral("Result: ") + line);
    updateCopyActions();
}

QString AppWindow::resultLine() const { return resultLine_->fullText(); }

void AppWindow::copyResults(const QString& tsv, const QString& html) {
    auto* both = new QMimeData;
    both->setText(tsv);
    both->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(both);
}

void AppWindow::setResultsCopier(std::function<CopiedResults()> copier) {
    copier_ = std::move(copier);
    updateCopyActions();
}

// There is something to copy once a press has left a line.
void AppWindow::updateCopyActions() {
    const bool pressed = !resultLine().isEmpty();
    copyResultLine_->setEnabled(pressed);
    copyResults_->setEnabled(pressed && copier_);
}

void AppWindow::showAbout() {
    const QString text = QStringLiteral(
                             "Trelvin %1\n\n"
                             "Compares a larger and a smaller path model from the R² of their sub-models.\n\n"
                             "Copyright (c) 2026 The Trelvin developers.\n"
                             "Released under the MIT License.")
                             .arg(QStringLiteral(TRELVIN_VERSION));
    auto* about = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About Trelvin"), text, QMessageBox::Ok, this);
    about->setObjectName(QStringLiteral("aboutBox"));
    about->setTextFormat(Qt::PlainText);
    about->setIconPixmap(windowIcon().pixmap(64));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

QMargins AppWindow::frameAllowance() const {
    if (const QWindow* handle = windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull()) return known;
    }
    // Until the window manager has framed the window, its frame is a guess:
    // desktops draw title bars about two lines of their font high, and thin
    // borders.
    return QMargins(4, 2 * fontMetrics().lineSpacing() + 4, 4, 4);
}

// The client area gets what the screen's free space leaves once the frame,
// the menu bar and the status bar have their share; the window is then
// exactly as large as its parts, or, where even the smallest font does not
// fit, as tall as the screen allows with the client area scrolling.
void AppWindow::fitToScreen() {
    const QScreen* where = screen();
    if (!where) return;
    fittedFrame_ = frameAllowance();
    const int barsHeight = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const QSize room = where->availableGeometry().size().shrunkBy(fittedFrame_) - QSize(0, barsHeight);
    client_->fitInto(room);
    const QSize client = client_->size();
    scrolls_ = client.width() > room.width() || client.height() > room.height();
    const Qt::ScrollBarPolicy policy = scrolls_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scroller_->setHorizontalScrollBarPolicy(policy);
    scroller_->setVerticalScrollBarPolicy(policy);
    if (!scrolls_) {
        scroller_->setFixedSize(client);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();  // now, so that the window's size is known at once
    } else {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
        scroller_->setMinimumSize(0, 0);
        scroller_->setMaximumSize(client + QSize(bar, bar));
        resize(std::min(client.width() + bar, room.width()), room.height() + barsHeight);
    }
    statusBar()->setSizeGripEnabled(scrolls_);
    if (isVisible()) keepOnScreen();
}

// A dialog comes centred over its window; the panel fills the window's boxes,
// so it comes beside it, right where the screen has room, else left, so that
// the boxes it fills and Compute stay in sight. Where neither side has room
// but the screen has room for both, as for a window centred on a laptop's
// screen, the two stand side by side in the middle of the screen. Where the
// screen is too narrow for both, the panel keeps to the screen's right edge.
void AppWindow::placeBeside(QWidget* panel) {
    const QScreen* where = screen();
    if (!where) return;
    const QRect available = where->availableGeometry();
    const QRect window = frameGeometry();
    const QMargins frame = frameAllowance();
    panel->adjustSize();
    const QSize outer = panel->size().grownBy(frame);
    int left = window.right() + 1;
    if (left + outer.width() > available.right() + 1) {
        const int leftSide = window.left() - outer.width();
        if (leftSide >= available.left()) {
            left = leftSide;
        } else if (window.width() + outer.width() <= available.width()) {
            const int pairLeft = available.left() + (available.width() - window.width() - outer.width()) / 2;
            move(pairLeft, window.top());
            left = pairLeft + window.width();
        } else {
            left = available.right() + 1 - outer.width();
        }
    }
    left = std::max(left, available.left());
    const int top = std::clamp(window.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    panel->move(left, top);
}

void AppWindow::keepOnScreen() {
    const QRect available = screen()->availableGeometry();
    QRect outer = frameGeometry();
    if (available.contains(outer)) return;
    outer.moveLeft(std::clamp(outer.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    move(outer.topLeft());
}

// Shown on a screen, the window fits it, and fits it again when a panel
// comes or goes or the window moves to another screen.
void AppWindow::followScreen(QScreen* where) {
    disconnect(screenRoom_);
    if (where) screenRoom_ = connect(where, &QScreen::availableGeometryChanged, this, &AppWindow::fitToScreen);
    fitToScreen();
}

bool AppWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::Show:
            connect(windowHandle(), &QWindow::screenChanged, this, &AppWindow::followScreen, Qt::UniqueConnection);
            followScreen(screen());
            break;
        case QEvent::FontChange:  // the desktop's font
            fitToScreen();
            break;
        case QEvent::Move:
            // The window manager tells the frame it drew once it has framed
            // the window, which then moves inside that frame.
            if (frameAllowance() != fittedFrame_) fitToScreen();
            break;
        default:
            break;
    }
    return handled;
}

}  // namespace trelvin
