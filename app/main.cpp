#include <QApplication>

#include "desktop_identity.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    trelvin::applyDesktopIdentity();
    trelvin::MainWindow window;
    window.show();
    return application.exec();
}
