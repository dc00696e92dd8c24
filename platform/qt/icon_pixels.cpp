// A build tool: converts an image file into the raw pixels that TForm::SetIcon reads.
//
// A window icon read through Qt's image reader costs the program's start-up 10 to 20 ms: the
// first image a process reads makes Qt look through every image format plugin it has installed,
// whatever the image's format. Converted once at build time, the icon is a copy of its pixels.
// The format: width and height as 32-bit little-endian numbers, then each row of pixels top to
// bottom as 32-bit little-endian 0xAARRGGBB values.
//
// Usage: kelvaro_icon_pixels INPUT-IMAGE OUTPUT-FILE
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {

void PutNumber(std::ofstream& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 24) & 0xFF)};
    out.write(bytes, 4);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT-IMAGE OUTPUT-FILE\n", argv[0]);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read the image %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    PutNumber(out, static_cast<std::uint32_t>(image.width()));
    PutNumber(out, static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            PutNumber(out, line[x]);
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
