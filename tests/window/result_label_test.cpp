#include "result_label.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "qt_printers.h"
#include "rounded_forms.h"

namespace trelvin {
namespace {

// At every width from nothing to the full text's, a result draws the first
// of its forms that fits (the full text, then fewer and fewer digits), or
// "###" when not even the shortest does. The search for that form starts
// from a guess and bisects; the scan here checks it against every form.
TEST(ResultLabelFit, DrawsTheLongestFormThatFitsAtEveryWidth) {
    QWidget window;
    ResultLabel label(&window, QStringLiteral("result"), QStringLiteral("A result"));
    const QFontMetrics metrics = label.fontMetrics();
    const char* texts[] = {"0.999685485902324", "224.861398583996", "-0.000123456789012", "9.87654321098765E-05",
                           "1.23456789012346E+15", "0.5", "43.736", " p < .01"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::vector<std::string> forms = roundedForms(text);
        label.showResult(QString::fromLatin1(text));
        const int fullWidth = metrics.horizontalAdvance(QString::fromLatin1(text));
        for (int room = 0; room <= fullWidth + 2; ++room) {
            label.resize(room + label.width() - label.contentsRect().width(), label.height());
            label.fitText();
            QString expected = QString::fromLatin1(kNoRoomText.data(), static_cast<qsizetype>(kNoRoomText.size()));
            for (const std::string& form : forms) {
                if (metrics.horizontalAdvance(QString::fromStdString(form)) <= room) {
                    expected = QString::fromStdString(form);
                    break;
                }
            }
            ASSERT_EQ(label.text(), expected) << "at " << room << " px";
        }
    }
}

}  // namespace
}  // namespace trelvin
