#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <functional>

class QAction;
class QScreen;
class QScrollArea;

namespace trelvin {

class MainWindow;
class MatrixPanel;
class StatusLine;

// The program's top-level window: today's window as its client area, with
// a menu bar above it and the result line in a status bar below it. The bars
// keep the desktop's font and palette, as the toolkit draws them anywhere
// else; only the client area is orange.
class AppWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AppWindow(QWidget* parent = nullptr);

    MainWindow* client() const { return client_; }

    // The line that sums up the last press, shown selectable in the status
    // bar and named to screen readers.
    void setResultLine(const QString& line);
    QString resultLine() const;

    // Puts the results on the clipboard as tab-separated text and as an HTML
    // table, so that spreadsheets and word processors each take the form
    // they read best.
    void copyResults(const QString& tsv, const QString& html);

    // What Edit > Copy results copies, made when the user asks for it.
    struct CopiedResults {
        QString tsv;
        QString html;
    };
    void setResultsCopier(std::function<CopiedResults()> copier);

    // What File > R² from a correlation matrix… opens: the matrix panel
    // unless replaced.
    void setMatrixPanelOpener(std::function<void()> opener) { openMatrixPanel_ = std::move(opener); }

    // The one matrix panel, made on first use and filling the client area;
    // shown again, it comes forward with what it held.
    MatrixPanel* showMatrixPanel();

    // The frame the window manager draws round the window: as it reports it,
    // or a guess while it has not yet.
    QMargins frameAllowance() const;

    // True when the client area is larger than the window's room, so that it
    // scrolls instead.
    bool scrolls() const { return scrolls_; }

protected:
    bool event(QEvent* event) override;

private:
    void createMenus();
    void createStatusBar();
    void fitToScreen();
    void followScreen(QScreen* where);
    void keepOnScreen();
    void placeBeside(QWidget* panel);
    void showAbout();
    void updateCopyActions();

    MainWindow* client_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    StatusLine* resultLine_ = nullptr;
    QAction* copyResults_ = nullptr;
    QAction* copyResultLine_ = nullptr;
    std::function<CopiedResults()> copier_;
    std::function<void()> openMatrixPanel_;
    QPointer<MatrixPanel> matrixPanel_;
    // The frame the last fit counted, to fit again once the real one is known.
    QMargins fittedFrame_;
    QMetaObject::Connection screenRoom_;
    bool scrolls_ = false;
};

}  // namespace trelvin
