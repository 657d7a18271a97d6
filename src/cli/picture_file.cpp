/*
 * Turns a finished bitmap into a file whose format follows from the output name. A ".png" name
 * goes through a QImage and an in-memory buffer before the bytes reach the disk, and any other
 * name goes to the BMP writer. Both paths pass EXISTING on and report through PictureWrite, whose
 * message is for the user when ok is false.
 */
#include "cli/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstring>

#include "raster/bmp_file.h"
#include "support/extension_match.h"

namespace vistel::cli {
namespace {

// Format_RGB32 has no alpha, so only the three colour parts of each pixel are carried over.
QImage to_image(const ui::Bitmap& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const ui::Color c = picture.pixel(x, y);
            line[x] = qRgb(ui::red_of(c), ui::green_of(c), ui::blue_of(c));
        }
    }
    return image;
}

PictureWrite write_png(const ui::Bitmap& picture, const std::string& out, Existing existing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding finishes before OUT is touched, so a failure here leaves an existing file as it
    // was.
    if (!buffer.open(QIODevice::WriteOnly) || !to_image(picture).save(&buffer, "PNG"))
        return {false, "cannot write " + out + ": the picture could not be encoded as PNG"};
    const WholeFileWrite written =
        write_whole_file(out, FileMode::KeepReplaced, existing, bytes.constData(),
                         static_cast<std::size_t>(bytes.size()));
    if (!written)
        return {false, "cannot write " + out + ": " + std::strerror(written.error)};
    return {true, {}};
}

} // namespace

PictureWrite write_picture(const ui::Bitmap& picture, const std::string& out, Existing existing) {
    if (has_extension(out, ".png"))
        return write_png(picture, out, existing);
    const ui::BmpStatus status = ui::save_bmp(picture, out, existing);
    return {status.ok, status.message};
}

} // namespace vistel::cli
