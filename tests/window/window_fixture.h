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

// Types the worked example into the boxes below `root`: R² 0.36 and 0.5 in
// the larger model, 0.5 in the smaller, N = 100 and d = 2.
inline void enterWorkedExample(const QWidget& root) {
    const char* const entries[][2] = {{"lmr(1)", "0.36"}, {"lmr(2)", "0.5"}, {"smr(1)", "0.5"}, {"n", "100"}, {"d", "2"}};
    for (const auto& [name, text] : entries) {
        auto* box = root.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setText(QLatin1String(text));
    }
}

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

    void enterWorkedExample() { trelvin::enterWorkedExample(window); }

    MainWindow window;
    QStringList messages;
};

}  // namespace trelvin
