// Writes a PNG's pixels as the window holds them in memory: 32-bit
// premultiplied ARGB, row after row, in this machine's byte order. The window
// compiles these in and hands them to QIcon as they are, so starting the
// program neither scans for image plugins nor inflates a PNG. A build runs
// this on the machine it builds for, which gives the byte order.
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.png PIXELS\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "%s: not a square image\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    // Rows of 32-bit pixels carry no padding, so the bits are the rows.
    const auto size = static_cast<qint64>(image.sizeInBytes());
    if (out.write(reinterpret_cast<const char*>(image.constBits()), size) != size || !out.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
