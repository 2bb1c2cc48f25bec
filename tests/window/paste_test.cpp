// A column pasted from a spreadsheet fills the boxes below; what cannot be
// pasted whole is not pasted, and the user is told.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "window_fixture.h"

namespace trelvin {
namespace {

class PasteTest : public WindowFixture {
protected:
    void pasteWithKeys(const QString& name, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box(name), Qt::Key_V, Qt::ControlModifier);
    }
    void pasteFromMenu(const char* name, const QString& text) {
        QApplication::clipboard()->setText(text);
        chooseFromContextMenu(box(name), "edit-paste");
    }
    // The box before the last of a model, wherever the rows end.
    static QString beforeLast(const char* model) { return QStringLiteral("%1(%2)").arg(QLatin1String(model)).arg(kRows - 1); }

    QStringList column(const char* model, int from, int to) {
        QStringList texts;
        for (int i = from; i <= to; ++i) texts << box(QStringLiteral("%1(%2)").arg(QLatin1String(model)).arg(i))->text();
        return texts;
    }
};

TEST_F(PasteTest, AColumnFillsTheBoxesBelow) {
    box("lmr(3)")->setText("0.9");
    pasteWithKeys("lmr(2)", "0.36\n0.5\n\n0.2\n");
    EXPECT_EQ(column("lmr", 1, 6), QStringList({"", "0.36", "0.5", "", "0.2", ""}));
    EXPECT_EQ(column("smr", 1, kRows), QStringList(kRows, QString()));  // the other model is left alone

    pasteFromMenu("smr(10)", "0.1\r\n0.2\r\n0.3\r\n");
    EXPECT_EQ(column("smr", 9, 12), QStringList({"", "0.1", "0.2", "0.3"}));

    QApplication::clipboard()->setText("0.7\n0.8");
    QTest::keyClick(box(beforeLast("lmr")), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(column("lmr", kRows - 1, kRows), QStringList({"0.7", "0.8"}));
    EXPECT_TRUE(messages.isEmpty());

    // A single value pastes at the cursor as ever, without its line break.
    box("n")->setText("10");
    pasteWithKeys("n", "0\n");
    EXPECT_EQ(box("n")->text(), "100");
    pasteWithKeys("d", "2\t\r\n");  // a tab is no column break in N or d
    EXPECT_EQ(box("d")->text(), "2\t");
    pasteWithKeys("lmr(1)", "0.25\r\n");
    EXPECT_EQ(box("lmr(1)")->text(), "0.25");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PasteTest, WhatCannotBePastedWholeIsRefusedAndTold) {
    box(beforeLast("lmr"))->setText("0.4");
    pasteWithKeys(beforeLast("lmr"), "0.1\n0.2\n0.3\n");
    pasteWithKeys("smr(1)", "0.1\t0.2\n0.3\t0.4\n");
    pasteWithKeys("n", "100\n200");
    pasteFromMenu("d", "2\n3");

    EXPECT_EQ(messages,
              QStringList({"Nothing was pasted: the column holds 3 values, but only 2 boxes are left from here down, "
                           "so 1 value would not fit. Paste into a higher box, or paste fewer values.",
                           "Nothing was pasted: the text holds several columns. Paste one column of R² values at a "
                           "time.",
                           "Nothing was pasted: N takes one number, and the text holds several lines. Paste a single "
                           "value.",
                           "Nothing was pasted: d takes one number, and the text holds several lines. Paste a single "
                           "value."}));
    EXPECT_EQ(column("lmr", kRows - 1, kRows), QStringList({"0.4", ""}));
    EXPECT_EQ(column("smr", 1, 2), QStringList({"", ""}));
    EXPECT_EQ(box("n")->text(), "");
    EXPECT_EQ(box("d")->text(), "");
}

}  // namespace
}  // namespace trelvin
