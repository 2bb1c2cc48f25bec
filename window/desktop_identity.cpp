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
        if (pixels.uncompressedSize() != bytesPerLine * side) continue;
        // The build stores them uncompressed, so the image can use them where
        // they lie; were they compressed, it would need a copy of its own.
        QImage image;
        if (pixels.compressionAlgorithm() == QResource::NoCompression) {
            image = QImage(pixels.data(), side, side, bytesPerLine, QImage::Format_ARGB32_Premultiplied);
        } else {
            const QByteArray unpacked = pixels.uncompressedData();
            image = QImage(reinterpret_cast<const uchar*>(unpacked.constData()), side, side, bytesPerLine,
                           QImage::Format_ARGB32_Premultiplied)
                        .copy();
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace trelvin
