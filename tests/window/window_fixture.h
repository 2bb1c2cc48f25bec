#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "main_window.h"
#include "qt_printers.h"
#include "result_label.h"

namespace trelvin {

// A window whose messages are collected rather than shown in a modal box,
// with its controls found by name.
class WindowFixture : public testing::Test {
protected:
    WindowFixture() {
        window.setMessageReporter([this](const QString& message) { messages << message; });
    }

    QLineEdit* box(const QString& name) {
        auto* found = window.findChild<QLineEdit*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLabel* label(const QString& name) {
        auto* found = window.findChild<QLabel*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ResultLabel* result(const QString& name) {
        auto* found = window.findChild<ResultLabel*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The full text of a result, which its label may draw rounded.
    QString shown(const QString& name) { return result(name)->fullText(); }
    QPushButton* button() { return window.findChild<QPushButton*>(QStringLiteral("Command1")); }
    void press() { button()->click(); }

    // Opens the context menu of `widget` and chooses the action `actionName`.
    static void chooseFromContextMenu(QWidget* widget, const char* actionName) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* action = menu->findChild<QAction*>(QLatin1String(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
        menu->close();
    }

    void enterWorkedExample() {
        box("lmr(1)")->setText("0.36");
        box("lmr(2)")->setText("0.5");
        box("smr(1)")->setText("0.5");
        box("n")->setText("100");
        box("d")->setText("2");
    }

    MainWindow window;
    QStringList messages;
};

}  // namespace trelvin
