#include "desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace trelvin {

void applyDesktopIdentity() {
    // Wayland compositors and task bars match a window to its desktop entry,
    // and so to the entry's name and icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRELVIN_APP_ID));

    // Every size drawn at build time, so a title bar or a task switcher shows
    // the drawing made for its size rather than a scaled one. Each is stored
    // as the pixels a pixmap holds: decoding PNGs here took a seventh of the
    // program's start-up, most of it looking for image plugins and inflating
    // the files.
    QIcon icon;
    for (const int side : {TRELVIN_ICON_SIDES}) {
        const QResource pixels(QStringLiteral(":/icons/%1").arg(side));
        const qsizetype bytesPerLine = qsizetype{side} * 4;
        if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytesPerLine * side)
            continue;
        // The build stores them uncompressed (qt_add_resources -no-compress),
        // so the image uses them where they lie.
        const QImage image(pixels.data(), side, side, bytesPerLine, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace trelvin
