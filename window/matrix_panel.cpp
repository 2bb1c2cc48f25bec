#include "matrix_panel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "main_window.h"
#include "matrix_panel_text.h"
#include "path_grid_model.h"
#include "path_grid_view.h"

namespace trelvin {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Long enough that typing a matrix by hand is not read at every key, short
// enough that the grid seems to follow the text.
constexpr int kPauseMs = 200;

constexpr int kPasteColumns = 40;
constexpr int kPasteLines = 8;

// The columns of the table of equations that hold each model's row.
constexpr int kRowLarger = 4;
constexpr int kRowSmaller = 5;
static_assert(kEquationColumns[kRowLarger] == "Row larger" && kEquationColumns[kRowSmaller] == "Row smaller");

QLabel* caption(std::string_view text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

QLabel* textLine(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidgetItem* cell(const std::string& text) {
    auto* item = new QTableWidgetItem(fromUtf8(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

MatrixPanel::MatrixPanel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MatrixPanel"));
    setWindowTitle(fromUtf8(panel_text::kTitle));
    createControls();
    readNow();
}

void MatrixPanel::createControls() {
    paste_ = new QPlainTextEdit(this);
    paste_->setObjectName(QStringLiteral("matrix"));
    paste_->setAccessibleName(fromUtf8(panel_text::kPasteBox));
    paste_->setPlaceholderText(fromUtf8(panel_text::kPasteHint));
    paste_->setLineWrapMode(QPlainTextEdit::NoWrap);  // a matrix's rows stay rows
    paste_->setTabChangesFocus(true);                  // so the keyboard can leave it
    // The desktop's fixed-width font, so a printed table's columns line up,
    // at the size of the panel's own text.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    paste_->setFont(fixed);
    // Room for a printed table's rows without scrolling sideways at once.
    paste_->setMinimumSize(paste_->fontMetrics().averageCharWidth() * kPasteColumns,
                           paste_->fontMetrics().lineSpacing() * kPasteLines);

    form_ = new QComboBox(this);
    form_->setObjectName(QStringLiteral("matrix-kind"));
    for (const MatrixForm form : kMatrixForms) form_->addItem(fromUtf8(formName(form)));

    message_ = textLine(this);
    message_->setObjectName(QStringLiteral("matrix-message"));

    paths_ = new PathGridModel(this);
    grid_ = new PathGridView(paths_, this);
    grid_->setObjectName(QStringLiteral("paths"));
    grid_->setAccessibleName(fromUtf8(panel_text::kGrid));
    grid_->setAccessibleDescription(fromUtf8(panel_text::kGridHint));
    // The grid takes the width of its cells, the paste box the rest.
    grid_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    equations_ = new QTableWidget(0, static_cast<int>(kEquationColumns.size()), this);
    equations_->setObjectName(QStringLiteral("equations"));
    equations_->setAccessibleName(fromUtf8(panel_text::kEquations));
    QStringList headings;
    for (const std::string_view heading : kEquationColumns) headings << fromUtf8(heading);
    equations_->setHorizontalHeaderLabels(headings);
    equations_->verticalHeader()->hide();
    // Rows as tall as their text, so twelve equations fit without scrolling.
    equations_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    equations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    equations_->setTabKeyNavigation(false);
    equations_->setWordWrap(false);
    equations_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table asks for room for every row and column; the panel grows to
    // it, as far as the screen allows, when a fit brings more equations.
    equations_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    notes_ = textLine(this);
    notes_->setObjectName(QStringLiteral("notes"));
    d_ = textLine(this);
    d_->setObjectName(QStringLiteral("d"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    use_ = buttons->addButton(fromUtf8(panel_text::kUse), QDialogButtonBox::ActionRole);
    use_->setObjectName(QStringLiteral("fill"));
    // Return in the grid or the table must not press a button: neither is
    // the dialog's default.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(use_, &QPushButton::clicked, this, [this] {
        if (fill_.fit.accepted) emit useRequested(fill_);
    });

    pause_ = new QTimer(this);
    pause_->setObjectName(QStringLiteral("pause"));
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &MatrixPanel::readNow);
    connect(paste_, &QPlainTextEdit::textChanged, pause_, qOverload<>(&QTimer::start));
    connect(form_, &QComboBox::activated, this, [this](int index) {
        chosenForm_ = kMatrixForms[index];
        readNow();
    });
    connect(paths_, &PathGridModel::gridChanged, this, &MatrixPanel::refit);

    auto* pasteColumn = new QVBoxLayout;
    pasteColumn->addWidget(caption(panel_text::kPasteBox, paste_, this));
    pasteColumn->addWidget(paste_, 1);
    auto* formRow = new QHBoxLayout;
    formRow->addWidget(caption(panel_text::kForm, form_, this));
    formRow->addWidget(form_);
    formRow->addStretch(1);
    pasteColumn->addLayout(formRow);
    pasteColumn->addWidget(message_);

    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(caption(panel_text::kGrid, grid_, this));
    QLabel* hint = textLine(this);
    hint->setText(fromUtf8(panel_text::kGridHint));
    gridColumn->addWidget(hint);
    gridColumn->addWidget(grid_, 1);
    auto* legend = new QHBoxLayout;
    for (const std::string_view entry : {panel_text::kLegendBoth, panel_text::kLegendDeleted, panel_text::kLegendNone}) {
        // Each entry whole on its line: a mark parted from its words reads
        // as another entry.
        auto* label = new QLabel(fromUtf8(entry), this);
        label->setTextFormat(Qt::PlainText);
        legend->addWidget(label);
    }
    legend->addStretch(1);
    gridColumn->addLayout(legend);

    auto* top = new QHBoxLayout;
    top->addLayout(pasteColumn, 1);
    top->addLayout(gridColumn);

    auto* layout = new QVBoxLayout(this);
    // The paste and the grid take the room to spare; the table of equations
    // asks only for its rows.
    layout->addLayout(top, 1);
    layout->addWidget(caption(panel_text::kEquations, equations_, this));
    layout->addWidget(equations_);
    layout->addWidget(notes_);
    layout->addWidget(d_);
    layout->addWidget(buttons);

    setTabOrder(paste_, form_);
    setTabOrder(form_, grid_);
    setTabOrder(grid_, equations_);
    setTabOrder(equations_, use_);
}

void MatrixPanel::readNow() {
    pause_->stop();
    const QString text = paste_->toPlainText();
    if (text.trimmed().isEmpty()) chosenForm_.reset();  // a new paste is detected afresh
    reading_ = readPastedMatrix(text.toStdString(), chosenForm_);
    fill_ = fillFromMatrix(reading_, paths_->grid());
    // A refused paste keeps the grid as it was: a slip while editing the
    // matrix must not lose the paths the user ticked.
    if (fill_.matrix.accepted) paths_->setVariables(fill_.matrix.names);
    showFill();
}

// A click in the grid fits the paths again over the reading kept. An edit
// still waiting for its pause is read first, so the fit is never of an
// older paste than the one in sight.
void MatrixPanel::refit() {
    if (pause_->isActive()) {
        readNow();
        return;
    }
    fill_ = fillFromMatrix(reading_, paths_->grid());
    showFill();
}

void MatrixPanel::showFill() {
    const MatrixForm shownForm = chosenForm_ ? *chosenForm_ : fill_.matrix.form;
    form_->setCurrentText(fromUtf8(formName(shownForm)));
    message_->setText(fromUtf8(fill_.message));
    d_->setText(fromUtf8(dLine(fill_.fit)));
    showEquations();
    growToFit();
    use_->setEnabled(fillUsable(fill_));
}

// Grows the panel to show a larger grid or wider equations whole, and never
// shrinks it: the room a user gave it stays. It stays on the screen.
void MatrixPanel::growToFit() {
    layout()->activate();
    QSize wanted = sizeHint().expandedTo(size());
    if (const QScreen* where = screen()) wanted = wanted.boundedTo(where->availableGeometry().size() * 9 / 10);
    if (wanted.width() > width() || wanted.height() > height()) resize(wanted.expandedTo(size()));
}

void MatrixPanel::showEquations() {
    const std::vector<Equation>& equations = fill_.fit.equations;
    const std::vector<std::string>& names = fill_.matrix.names;
    equations_->setRowCount(static_cast<int>(equations.size()));
    for (int row = 0; row < static_cast<int>(equations.size()); ++row) {
        const Equation& equation = equations[static_cast<std::size_t>(row)];
        const EquationTexts texts = equationTexts(fill_.matrix, equation);
        const std::string* columns[] = {&texts.effect,    &texts.causes,    &texts.r2Larger,
                                        &texts.r2Smaller, &texts.rowLarger, &texts.rowSmaller};
        static_assert(std::size(columns) == kEquationColumns.size());
        for (int column = 0; column < static_cast<int>(std::size(columns)); ++column)
            equations_->setItem(row, column, cell(*columns[column]));
        // Where a row was left out, its cell says why on hover too.
        equations_->item(row, kRowLarger)->setToolTip(fromUtf8(equation.noteLarger));
        equations_->item(row, kRowSmaller)->setToolTip(fromUtf8(equation.noteSmaller));
    }
    QStringList notes;
    for (const std::string& note : equationNotes(fill_.fit, names)) notes << fromUtf8(note);
    // The columns' widths now, not at the next paint, so the panel can grow to them.
    equations_->resizeColumnsToContents();
    equations_->updateGeometry();
    notes_->setText(notes.join(u'\n'));
    notes_->setVisible(!notes.isEmpty());
}

void deliverFillsTo(MatrixPanel& panel, MainWindow& window) {
    QObject::connect(&panel, &MatrixPanel::useRequested, &window, [&window](const MatrixFill& fill) {
        window.useMatrixFill(fill);
        QWidget* top = window.window();
        top->show();
        top->raise();
        top->activateWindow();
    });
}

}  // namespace trelvin
