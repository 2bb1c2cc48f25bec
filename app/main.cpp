/*
 * Sets the desktop identity, shows the main window and runs Qt's event loop until the program
 * quits.
 */
#include <QApplication>

#include "app_window.h"
#include "desktop_identity.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    trelvin::applyDesktopIdentity();
    trelvin::AppWindow window;
    window.show();
    return application.exec();
}
