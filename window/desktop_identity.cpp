#include "desktop_identity.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace trelvin {

void applyDesktopIdentity() {
    // Wayland compositors and task bars match a window to its desktop entry,
    // and so to the entry's name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRELVIN_APP_ID));

    // Every size drawn at build time, so a title bar or a task switcher shows
    // the drawing made for its size rather than a scaled one.
    QIcon icon;
    QDirIterator png(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
    while (png.hasNext()) icon.addFile(png.next());
    QApplication::setWindowIcon(icon);
}

}  // namespace trelvin
