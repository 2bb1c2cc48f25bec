// Whatever a user types or pastes, the window computes or reports a fault,
// and every entry stays exactly as typed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace trelvin {
namespace {

class HostileInputTest : public WindowFixture {
protected:
    // Gathers the window's line edits in findChildren order; the bulk test compares two snapshots
    // of their texts position by position, so that order must hold between them.
    HostileInputTest() {
        for (QLineEdit* b : window.findChildren<QLineEdit*>()) boxes << b;
    }
    QLineEdit* box(const char* name) { return WindowFixture::box(QString::fromLatin1(name)); }
    QString shown(const char* name) { return WindowFixture::shown(QString::fromLatin1(name)); }
    qsizetype faults() const { return messages.size(); }

    QList<QLineEdit*> boxes;
};

TEST_F(HostileInputTest, AMegabytePasteStaysWholeAndComputes) {
    // The entry reads as one third: "0." then 2^20 = 1,048,576 threes, so the expected lmesq(1) is
    // 1 − 0.333… shown as 0.666666666666667.
    const QString paste = QStringLiteral("0.") + QString(1 << 20, u'3');
    QApplication::clipboard()->setText(paste);
    // Ctrl+V goes through the box's own paste, so the next assertion fails if the box cuts a paste
    // this long.
    QTest::keyClick(box("lmr(1)"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box("lmr(1)")->text(), paste);
    box("n")->setText("100");
    box("d")->setText("1");

    press();
    EXPECT_EQ(faults(), 0);
    EXPECT_EQ(shown("lmesq(1)"), "0.666666666666667");
    EXPECT_EQ(box("lmr(1)")->text(), paste);
}

TEST_F(HostileInputTest, StrangeTextsAreTakenForWhatTheyStartWith) {
    const struct {
        QString entry;
        QString lmesq;  // empty: the entry reads as 0 and ends the list
    } cases[] = {
        {QStringLiteral("0.5\u0000garbage"), "0.5"},
        {QString(QChar(0)) + "0.5", ""},
        {QStringLiteral("0.5") + QChar(0) + "9", "0.5"},
        {QStringLiteral("\t0.5"), "0.5"},
        {QStringLiteral("\x01\x02\x1b[2J"), ""},
        {QStringLiteral("٣"), ""},
        {QStringLiteral("½"), ""},
        {QStringLiteral("0,5"), ""},
        {QStringLiteral("０.５"), ""},  // fullwidth digits
        {QStringLiteral("\U0001F600 0.5"), ""},
        {QStringLiteral("0.25\u202e"), "0.75"},
    };
    for (const auto& c : cases) {
        // Computing 0.9 first makes lmesq(1) show 0.1, so a case that reads as zero can be told
        // from one that computes; 0.25 with a trailing right-to-left override gives 1 − 0.25 =
        // 0.75.
        box("lmr(1)")->setText("0.9");
        press();
        box("lmr(1)")->setText(c.entry);
        press();
        EXPECT_EQ(box("lmr(1)")->text(), c.entry);
        // A list that ends at row 1 leaves the earlier text.
        EXPECT_EQ(shown("lmesq(1)"), c.lmesq.isEmpty() ? QStringLiteral("0.1") : c.lmesq)
            << c.entry.toStdString();
    }
    EXPECT_EQ(faults(), 0);
}

TEST_F(HostileInputTest, AllBoxesFilledAndTenThousandPresses) {
    // One lmr and one smr box per row, plus n and d.
    ASSERT_EQ(boxes.size(), 2 * kRows + 2);
    for (int i = 1; i <= kRows; ++i) {
        // Row i gets 0.(i+20) and 0.(i+10), e.g. row 1: 0.21 larger and 0.11 smaller.
        box(QStringLiteral("lmr(%1)").arg(i).toLatin1().constData())->setText(QStringLiteral("0.%1").arg(i + 20));
        box(QStringLiteral("smr(%1)").arg(i).toLatin1().constData())->setText(QStringLiteral("0.%1").arg(i + 10));
    }
    box("n")->setText("500 cases");
    box("d")->setText("12");
    QStringList typed;
    for (QLineEdit* b : boxes) typed << b->text();

    press();
    const ComparisonSheet first = window.sheet();
    // Each of the further 9,999 presses must leave the sheet equal to the first, so nothing builds
    // up from run to run.
    for (int press_ = 1; press_ < 10'000; ++press_) press();
    EXPECT_EQ(window.sheet(), first);
    EXPECT_EQ(faults(), 0);
    EXPECT_EQ(shown("np"), " p < .01");
    EXPECT_EQ(shown("sme(12)"), "0.883176086632785");

    QStringList now;
    for (QLineEdit* b : boxes) now << b->text();
    typed[boxes.indexOf(box("n"))] = "500";  // the run rewrites N and d, nothing else
    EXPECT_EQ(now, typed);
}

TEST_F(HostileInputTest, RepeatedFaultsAreEachReportedAndLoseNothing) {
    box("lmr(1)")->setText("1e999");
    box("smr(1)")->setText("36");
    // 1e999 lies beyond double range; each of the 100 presses reports it again and none gets as
    // far as writing lmesq(1).
    for (int i = 0; i < 100; ++i) press();
    EXPECT_EQ(faults(), 100);
    EXPECT_EQ(box("lmr(1)")->text(), "1e999");
    EXPECT_EQ(shown("lmesq(1)"), "");
}

}  // namespace
}  // namespace trelvin
