#include "main_window.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

#include "chi_square.h"
#include "column_paste.h"
#include "contrast.h"
#include "control_table.h"
#include "entry_box.h"
#include "fault_message.h"
#include "label_wrap.h"
#include "layout_scale.h"
#include "result_label.h"
#include "written_results.h"

namespace trelvin {
namespace {

const QColor kOrange(255, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGreen(128, 255, 128);

void setColours(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The largest layout scale at which the client area fits `room`.
double largestScaleIn(const QSize& room) {
    return std::min(room.width() * 15.0 / kClientWidthTwips, room.height() * 15.0 / kClientHeightTwips);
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
    QHash<QString, QWidget*> byName;
    for (const Control& control : windowControls()) {
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::Caption: {
                auto* label = new QLabel(this);
                label->setObjectName(control.name);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                widget = label;
                break;
            }
            case ControlKind::Result:
                widget = new ResultLabel(this, control.name, control.accessibleText);
                break;
            case ControlKind::RSquaredBox:
            case ControlKind::NumberBox: {
                auto* box = new EntryBox(this, control.name, control.accessibleText);
                box->setPasteHandler([this](EntryBox* target, const QString& text) { paste(target, text); });
                connect(box, &QLineEdit::returnPressed, this, &MainWindow::compute);
                widget = box;
                break;
            }
            case ControlKind::Button: {
                command1_ = new QPushButton(control.caption, this);
                command1_->setObjectName(control.name);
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
        placed_.emplace_back(widget, &control);
        byName.insert(control.name, widget);
    }

    const auto row = [&byName](const char* name, int item) {
        return byName.value(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(item));
    };
    for (int i = 1; i <= kRows; ++i) {
        lmr_(i) = static_cast<EntryBox*>(row("lmr", i));
        lmesq_(i) = static_cast<ResultLabel*>(row("lmesq", i));
        lme_(i) = static_cast<ResultLabel*>(row("lme", i));
        smr_(i) = static_cast<EntryBox*>(row("smr", i));
        smesq_(i) = static_cast<ResultLabel*>(row("smesq", i));
        sme_(i) = static_cast<ResultLabel*>(row("sme", i));
    }
    n_ = static_cast<EntryBox*>(byName.value(QStringLiteral("n")));
    d_ = static_cast<EntryBox*>(byName.value(QStringLiteral("d")));
    nfitl_ = static_cast<ResultLabel*>(byName.value(QStringLiteral("nfitl")));
    nfits_ = static_cast<ResultLabel*>(byName.value(QStringLiteral("nfits")));
    nq_ = static_cast<ResultLabel*>(byName.value(QStringLiteral("nq")));
    nw_ = static_cast<ResultLabel*>(byName.value(QStringLiteral("nw")));
    np_ = static_cast<ResultLabel*>(byName.value(QStringLiteral("np")));

    // Tab follows the order in which the instruction asks for the entries.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (EntryBox* box : lmr_.items) chain(box);
    for (EntryBox* box : smr_.items) chain(box);
    chain(n_);
    chain(d_);
    chain(command1_);
    lmr_(1)->setFocus();
}

// Twips stay the layout's unit; how many make a pixel follows the desktop's
// font, so every caption shows whole at any font size. Only where the window
// would outgrow the screen does the scale stop growing.
void MainWindow::layOut() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    double largest = 1e9;
    if (room_) largest = largestScaleIn(*room_);
    else if (where) largest = largestScaleIn(where->availableGeometry().size());
    // placed_ follows the table's order, so the table's index is the control's.
    const std::vector<Control>& controls = windowControls();
    const QFontMetricsF metrics(font());
    const std::vector<MeasuredCaption> captions = measureCaptions(controls, metrics);
    scale_ = trelvin::layoutScale(controls, captions, metrics, controlMargins(n_->style(), command1_->style()), largest);

    setFixedSize(scaledRect(QRect(0, 0, kClientWidthTwips, kClientHeightTwips), scale_).size());
    const auto placeOf = [this](const QString& name) {
        for (const auto& [widget, control] : placed_)
            if (control->name == name) return scaledRect(control->twips, scale_);
        return QRect();
    };
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const auto& [widget, control] = placed_[i];
        const QRect rect = scaledRect(control->twips, scale_);
        widget->setGeometry(rect);
        if (control->kind == ControlKind::Caption) {
            const QRect beside = placeOf(control->lastLineBeside);
            const QStringList lines =
                captionLines(captions[i], rect, metrics, control->lastLineBeside.isEmpty() ? nullptr : &beside);
            static_cast<QLabel*>(widget)->setText(clippedToHeight(lines, widget->fontMetrics().lineSpacing(), rect.height()));
        } else if (control->kind == ControlKind::Result) {
            static_cast<ResultLabel*>(widget)->fitText();
        }
    }
}

QWidget* MainWindow::lastInTabOrder() const { return command1_; }

void MainWindow::fitInto(const QSize& room) {
    const QFont desktop = parentWidget() ? parentWidget()->font() : QApplication::font();
    const FittingFont fitting =
        fittingFont(windowControls(), desktop, controlMargins(n_->style(), command1_->style()), largestScaleIn(room));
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
    // One palette for all twenty-four R² boxes, so they share its data.
    QPalette boxes = lmr_(1)->palette();
    boxes.setColor(QPalette::Base, kWhite);
    boxes.setColor(QPalette::Text, readableOn(kWhite, desktop.color(QPalette::Text)));
    for (int i = 1; i <= kRows; ++i) {
        lmr_(i)->setPalette(boxes);
        smr_(i)->setPalette(boxes);
    }
    setColours(command1_, QPalette::Button, kLightGreen, QPalette::ButtonText,
               readableOn(kLightGreen, desktop.color(QPalette::ButtonText)));
    const QColor dimmed = dimmedOn(kOrange, palette().color(QPalette::WindowText));
    for (ResultLabel* label : findChildren<ResultLabel*>())
        if (label->isEarlier()) label->markEarlier(dimmed);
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
void MainWindow::paste(EntryBox* box, const QString& text) {
    const std::string pasted = text.toStdString();
    if (box == n_ || box == d_) {
        if (hasSeveralLines(pasted)) {
            report_(fromUtf8(severalLinesRefusal(box == n_ ? "N" : "d")));
            return;
        }
        QString value = text;
        while (value.endsWith(u'\n') || value.endsWith(u'\r')) value.chop(1);
        box->insert(value);
        return;
    }
    Rows<EntryBox*>& column = lmr_.items.end() != std::find(lmr_.items.begin(), lmr_.items.end(), box) ? lmr_ : smr_;
    const int row = static_cast<int>(std::find(column.items.begin(), column.items.end(), box) - column.items.begin()) + 1;
    const ColumnPaste values = pastedColumn(pasted, kRows - row + 1);
    if (!values.refusal.empty()) {
        report_(fromUtf8(values.refusal));
        return;
    }
    if (values.values.size() == 1) {
        box->insert(fromUtf8(values.values.front()));
        return;
    }
    // Each value replaces what its box held, as a pasted column replaces
    // cells; selecting first keeps each box's own undo.
    for (std::size_t k = 0; k < values.values.size(); ++k) {
        EntryBox* target = column(row + static_cast<int>(k));
        target->selectAll();
        target->insert(fromUtf8(values.values[k]));
    }
}

void MainWindow::compute() {
    copyEntriesToSheet();
    WrittenResults written;
    const RunOutcome outcome = computeRunNotingWrites(sheet_, written);
    showResults(written, outcome.completed());
    if (!outcome.completed()) report_(fromUtf8(faultMessage(*outcome.fault)));
}

void MainWindow::copyEntriesToSheet() {
    sheet_.n = n_->text().toStdString();
    sheet_.d = d_->text().toStdString();
    for (int i = 1; i <= kRows; ++i) {
        sheet_.lmr(i) = lmr_(i)->text().toStdString();
        sheet_.smr(i) = smr_(i)->text().toStdString();
    }
}


// Shows the sheet as the run left it. A result the run did not reach keeps
// its earlier text, marked as earlier so it is not read as this press's.
void MainWindow::showResults(const WrittenResults& written, bool completed) {
    // The run rewrites n and d but never an R² entry, so the R² boxes
    // already show their fields: converting a long paste back on every press
    // would only cost time.
    if (n_->text() != fromUtf8(sheet_.n)) n_->setText(fromUtf8(sheet_.n));
    if (d_->text() != fromUtf8(sheet_.d)) d_->setText(fromUtf8(sheet_.d));

    const QColor dimmed = dimmedOn(kOrange, palette().color(QPalette::WindowText));
    const auto show = [&](ResultLabel* label, const std::string& text, bool wasWritten) {
        if (wasWritten) {
            const QString tip = label == np_ && completed ? fromUtf8(exactPText(sheet_.d, sheet_.nw)) : QString();
            label->showResult(fromUtf8(text), tip);
        } else if (!text.empty()) {
            label->markEarlier(dimmed);
        }
    };
    for (int i = 1; i <= kRows; ++i) {
        show(lmesq_(i), sheet_.lmesq(i), written.lmesq(i));
        show(lme_(i), sheet_.lme(i), written.lme(i));
        show(smesq_(i), sheet_.smesq(i), written.smesq(i));
        show(sme_(i), sheet_.sme(i), written.sme(i));
    }
    show(nfitl_, sheet_.nfitl, written.nfitl);
    show(nfits_, sheet_.nfits, written.nfits);
    show(nq_, sheet_.nq, written.nq);
    show(nw_, sheet_.nw, written.nw);
    show(np_, sheet_.np, written.np);
}

}  // namespace trelvin
