#include "main_window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

#include "box_paste.h"
#include "contrast.h"
#include "entry_box.h"
#include "fault_message.h"
#include "label_wrap.h"
#include "layout_scale.h"
#include "path_model.h"
#include "press_view.h"
#include "result_label.h"
#include "result_line.h"
#include "written_results.h"

namespace trelvin {
namespace {

QColor qColor(const Rgb& colour) { return {colour.red, colour.green, colour.blue}; }
Rgb rgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// The desktop's text colour `preferred` where it reads on `background`, else
// black or white as the core's rule picks.
QColor readableOn(const Rgb& background, const QColor& preferred) {
    return qColor(trelvin::readableOn(background, rgb(preferred)));
}

void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const Rgb& background,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, qColor(background));
    palette.setColor(textRole, text);
    widget->setPalette(palette);
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The largest layout scale at which the client area fits `room`.
double largestScaleIn(const QSize& room) {
    return std::min(room.width() * kTwipsPerPixel / kClientWidthTwips, room.height() * kTwipsPerPixel / kClientHeightTwips);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Trelvin"));
    setWindowTitle(QStringLiteral("Trelvin"));
    setAutoFillBackground(true);  // the labels show the window's orange through
    // The window's colours before its controls exist: each control then
    // takes them as it is made, instead of being told of a change later.
    applyWindowColours();
    createControls();
    applyControlColours();
    layOut();

    report_ = [this](const QString& message) { QMessageBox::warning(this, QStringLiteral("Trelvin"), message); };
}

void MainWindow::createControls() {
    const std::vector<Control>& controls = screenControls();
    widgets_.reserve(controls.size());
    results_.assign(controls.size(), nullptr);
    entries_.assign(controls.size(), nullptr);
    QWidget* previousStop = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        const QString name = fromUtf8(controlName(control));
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Caption: {
                auto* label = new QLabel(this);
                label->setObjectName(name);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                widget = label;
                break;
            }
            case ControlKind::Result:
                results_[i] = new ResultLabel(this, name, fromUtf8(control.accessibleText));
                widget = results_[i];
                break;
            case ControlKind::RSquaredBox:
            case ControlKind::NumberBox: {
                auto* box = new EntryBox(this, name, fromUtf8(control.accessibleText));
                box->setDecimalPoints(control.kind == ControlKind::RSquaredBox);
                box->setPasteHandler([this, i](EntryBox* target, const QString& text) { paste(i, target, text); });
                connect(box, &QLineEdit::returnPressed, this, &MainWindow::compute);
                entries_[i] = box;
                widget = box;
                break;
            }
            case ControlKind::Button: {
                command1_ = new QPushButton(fromUtf8(control.caption), this);
                command1_->setObjectName(name);
                // Several styles paint push buttons without their palette
                // colour, and Fusion lightens it into a gradient. Qt's
                // built-in Windows style fills the button with exactly the
                // palette colour, so the green shows as given on every desktop.
                QStyle* buttonStyle = QStyleFactory::create(QStringLiteral("Windows"));
                buttonStyle->setParent(this);
                command1_->setStyle(buttonStyle);
                // A focused button computes on Return and Enter too, not only
                // on Space.
                command1_->installEventFilter(this);
                connect(command1_, &QPushButton::clicked, this, &MainWindow::compute);
                widget = command1_;
                break;
            }
        }
        widgets_.push_back(widget);
        // Tab takes the boxes and the button in the table's order, the order
        // in which the instruction asks for the entries.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousStop) setTabOrder(previousStop, widget);
            previousStop = widget;
        }
    }
    entries_[controlIndex(Field::Lmr, 1).value()]->setFocus();
}

// Twips stay the layout's unit; how many make a pixel follows the desktop's
// font, so every caption shows whole at any font size. Only where the window
// would outgrow the screen does the scale stop growing.
void MainWindow::layOut() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    double largest = 1e9;
    if (room_) largest = largestScaleIn(*room_);
    else if (where) largest = largestScaleIn(where->availableGeometry().size());
    const std::vector<Control>& controls = screenControls();
    const QFontMetricsF metrics(font());
    const std::vector<MeasuredCaption> captions = measureCaptions(controls, metrics);
    scale_ = trelvin::layoutScale(controls, captions, metrics,
                                  controlMargins(entries_[controlIndex(Field::N).value()]->style(), command1_->style()), largest);

    setFixedSize(scaledRect({0, 0, kClientWidthTwips, kClientHeightTwips}, scale_).size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        QWidget* widget = widgets_[i];
        const QRect rect = scaledRect(control.twips, scale_);
        widget->setGeometry(rect);
        if (control.kind == ControlKind::Caption) {
            const Control* besideControl = besideOf(controls, control);
            const QRect beside = besideControl ? scaledRect(besideControl->twips, scale_) : QRect();
            const QStringList lines = captionLines(captions[i], rect, metrics, besideControl ? &beside : nullptr);
            static_cast<QLabel*>(widget)->setText(clippedToHeight(lines, widget->fontMetrics().lineSpacing(), rect.height()));
        } else if (results_[i]) {
            results_[i]->fitText();
        }
    }
}

QWidget* MainWindow::lastInTabOrder() const { return command1_; }

QWidget* MainWindow::firstInTabOrder() const { return entries_[controlIndex(Field::Lmr, 1).value()]; }

void MainWindow::fitInto(const QSize& room) {
    const QFont desktop = parentWidget() ? parentWidget()->font() : QApplication::font();
    const FittingFont fitting =
        fittingFont(screenControls(), desktop, controlMargins(entries_[controlIndex(Field::N).value()]->style(), command1_->style()), largestScaleIn(room));
    room_ = fitting.fits ? room : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Only the size is set, so the family and the rest still follow the
    // desktop; the desktop's own size is not set at all.
    QFont own;
    if (fitting.points != desktop.pointSizeF()) own.setPointSizeF(fitting.points);
    const QFont before = font();
    setFont(own);  // a new font lays the window out again
    if (font() == before) layOut();
}

// The window forces three backgrounds: orange behind the labels, white in
// the R² boxes and green on the button. Each text on them keeps the
// desktop's colour where that reads at 4.5:1 or better; a dark palette's
// light text does not, and gives way to black. n and d keep the desktop's
// own box and text colours, which belong together.
void MainWindow::applyColours() {
    applyWindowColours();
    applyControlColours();
}

void MainWindow::applyWindowColours() {
    setColours(this, QPalette::Window, kOrange, QPalette::WindowText,
               readableOn(kOrange, QApplication::palette().color(QPalette::WindowText)));
}

void MainWindow::applyControlColours() {
    const QPalette desktop = QApplication::palette();
    // One palette for all the R² boxes, so they share its data.
    QPalette boxes = entries_[controlIndex(Field::Lmr, 1).value()]->palette();
    boxes.setColor(QPalette::Base, qColor(kWhite));
    boxes.setColor(QPalette::Text, readableOn(kWhite, desktop.color(QPalette::Text)));
    const std::vector<Control>& controls = screenControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == ControlKind::RSquaredBox) entries_[i]->setPalette(boxes);
    setColours(command1_, QPalette::Button, kLightGreen, QPalette::ButtonText,
               readableOn(kLightGreen, desktop.color(QPalette::ButtonText)));
    const QColor earlier = earlierColour();
    for (ResultLabel* label : results_)
        if (label) label->setEarlierColour(earlier);
}

QColor MainWindow::earlierColour() const {
    return qColor(trelvin::earlierColour(kOrange, rgb(palette().color(QPalette::WindowText))));
}

// A new desktop font reaches this window as a change of its own font, once
// the toolkit has resolved it for the window and its controls alike.
bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::FontChange: layOut(); break;
        case QEvent::ApplicationPaletteChange: applyColours(); break;
        default: break;
    }
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == command1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            command1_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::setMessageReporter(MessageReporter reporter) { report_ = std::move(reporter); }

// A paste of several lines into an R² box is a column from a spreadsheet: it
// fills that box and those below it. What cannot be pasted whole is not
// pasted at all, and the user is told why.
void MainWindow::paste(std::size_t control, EntryBox* box, const QString& text) {
    const BoxPaste paste = pasteIntoBox(control, text.toStdString());
    if (!paste.refusal.empty()) {
        report_(fromUtf8(paste.refusal));
        return;
    }
    if (!paste.replaces) {
        for (const BoxPaste::BoxText& value : paste.boxes) box->insert(fromUtf8(value.text));
        return;
    }
    // Selecting first keeps each box's own undo.
    for (const BoxPaste::BoxText& value : paste.boxes) {
        EntryBox* target = entries_[value.control];
        target->selectAll();
        target->insert(fromUtf8(value.text));
    }
}

// "Use these R²" of the matrix panel, through the core's own fill of a
// sheet: the boxes as the fill leaves them, each written through the box so
// that it keeps its undo, and only those whose text changes.
void MainWindow::useMatrixFill(const MatrixFill& fill) {
    const std::vector<Control>& controls = screenControls();
    ComparisonSheet filled;
    copyEntriesTo(filled);
    useFill(fill, filled);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!entries_[i]) continue;
        const QString text = fromUtf8(*fieldText(filled, controls[i]));
        if (entries_[i]->text() != text) entries_[i]->setText(text);
    }
}

void MainWindow::compute() {
    ComparisonSheet candidate = sheet_;
    copyEntriesTo(candidate);
    if (std::optional<PressRefusal> refusal = pressRefusal(candidate)) {
        refuse(*refusal);
        return;
    }
    sheet_ = std::move(candidate);
    refusal_.reset();
    WrittenResults written;
    outcome_ = computeRunNotingWrites(sheet_, written);
    showResults(pressView(sheet_, written, outcome_));
    // The line first: the fault's box is modal and would hold it back.
    emit pressed(fromUtf8(resultLine(sheet_, outcome_, refusal_)));
    if (!outcome_.completed()) report_(fromUtf8(faultMessage(*outcome_.fault)));
}

// A refused press runs nothing: the sheet, the boxes and the results stay as
// the last press left them, and the box to mend takes the focus.
void MainWindow::refuse(const PressRefusal& refusal) {
    outcome_ = {};
    refusal_ = refusal;
    emit pressed(fromUtf8(resultLine(sheet_, outcome_, refusal_)));
    EntryBox* box = entries_[controlIndex(refusal.inN ? Field::N : Field::D).value()];
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    report_(fromUtf8(refusal.message));
}

CopiedResults MainWindow::lastPressCopied() const { return copiedResults(sheet_, outcome_, refusal_); }

void MainWindow::copyEntriesTo(ComparisonSheet& sheet) const {
    const std::vector<Control>& controls = screenControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (entries_[i]) *fieldText(sheet, controls[i]) = entries_[i]->text().toStdString();
}

// The R² boxes are not among what a press shows: the run never rewrites an
// entry, and converting a long paste back on every press would only cost time.
void MainWindow::showResults(const std::vector<ControlView>& views) {
    const QColor earlier = earlierColour();
    for (const ControlView& view : views) {
        const QString text = fromUtf8(view.text);
        if (ResultLabel* label = results_[view.control])
            label->show(text, view.state, fromUtf8(view.tooltip), fromUtf8(view.accessibleDescription), earlier);
        else if (entries_[view.control]->text() != text)
            entries_[view.control]->setText(text);
    }
}

}  // namespace trelvin
